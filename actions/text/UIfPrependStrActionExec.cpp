#include <string>
#include <string_view>

#include "UActions.h"
#include "UStrCut.h"
#include "UStrResult.h"

namespace xt {

// The piece followed by the text, unless the text already begins with it
// (compared byte for byte).
bool IfPrependStrActionExec(PChar Text, PChar Piece, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] {
    const std::string_view T(Text), P(Piece);
    if (Cut(T, 1, static_cast<int64_t>(P.size())) == P) return std::string(T);
    std::string Result(P);
    Result.append(T);
    return Result;
  });
}

}  // namespace xt
