#include "UActions.h"
#include "UStrResult.h"

namespace xt {

// The text without the characters of code 32 or less at its end,
// trimmed through UTF-16 so that double-byte characters stay whole.
bool TrimRightStrActionExec(PChar Text, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] { return TrimRightText(Text); });
}

}  // namespace xt
