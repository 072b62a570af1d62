#include <string>
#include <string_view>

#include "UActions.h"
#include "UStrResult.h"

namespace xt {

// The true text when the value is exactly "True" or "Checked" (letter case
// counts, nothing trimmed), the false text for any other value.
bool IfThenStrActionExec(PChar Value, PChar TrueText, PChar FalseText,
                         PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] {
    const std::string_view V(Value);
    return std::string(V == "True" || V == "Checked" ? TrueText : FalseText);
  });
}

}  // namespace xt
