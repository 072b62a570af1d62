#include <string>
#include <string_view>

#include "UActions.h"
#include "UStrCut.h"
#include "UStrResult.h"

namespace xt {

// The first N bytes; a count that is not a number takes the whole text.
bool LeftStrActionExec(PChar Text, PChar Count, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] {
    const std::string_view T(Text);
    const int64_t N = IntegerTextOr(Count, static_cast<int32_t>(T.size()));
    return std::string(Cut(T, 1, N));
  });
}

}  // namespace xt
