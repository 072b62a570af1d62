#include <string>
#include <string_view>

#include "UActions.h"
#include "UStrCut.h"
#include "UStrResult.h"

namespace xt {

// The last N bytes; a count that is not a number takes the whole text.
bool RightStrActionExec(PChar Text, PChar Count, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] {
    const std::string_view T(Text);
    const int64_t Length = static_cast<int64_t>(T.size());
    const int64_t N = IntegerTextOr(Count, static_cast<int32_t>(Length));
    return std::string(Cut(T, Length - N + 1, N));
  });
}

}  // namespace xt
