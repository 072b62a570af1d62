#include <string>
#include <string_view>

#include "UActions.h"
#include "UStrCut.h"
#include "UStrResult.h"

namespace xt {

// N bytes from position S. A start that is not a number starts at the first
// byte; a count that is not a number runs to the end.
bool MidStrActionExec(PChar Text, PChar Start, PChar Count, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] {
    const std::string_view T(Text);
    const int64_t S = IntegerTextOr(Start, 0);
    const int64_t N = IntegerTextOr(Count, static_cast<int32_t>(T.size()));
    return std::string(Cut(T, S, N));
  });
}

}  // namespace xt
