#include "UActions.h"
#include "UStrResult.h"

namespace xt {

// The text without the characters of code 32 or less at its start,
// trimmed through UTF-16 so that double-byte characters stay whole.
bool TrimLeftStrActionExec(PChar Text, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] { return TrimLeftText(Text); });
}

}  // namespace xt
