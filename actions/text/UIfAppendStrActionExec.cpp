#include <string>
#include <string_view>

#include "UActions.h"
#include "UStrCut.h"
#include "UStrResult.h"

namespace xt {

// The text followed by the piece, unless the text already ends with it
// (compared byte for byte).
bool IfAppendStrActionExec(PChar Text, PChar Piece, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] {
    const std::string_view T(Text), P(Piece);
    const int64_t L = static_cast<int64_t>(P.size());
    const int64_t Length = static_cast<int64_t>(T.size());
    std::string Result(T);
    if (Cut(T, Length - L + 1, L) != P) Result.append(P);
    return Result;
  });
}

}  // namespace xt
