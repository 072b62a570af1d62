#include "UActions.h"
#include "UStrResult.h"

namespace xt {

// The text without the characters of code 32 or less at its two ends,
// trimmed through UTF-16 so that double-byte characters stay whole.
bool TrimStrActionExec(PChar Text, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] { return TrimText(Text); });
}

}  // namespace xt
