#include "UActions.h"
#include "UUtilities.h"
#include "UStrResult.h"
#include "UStrRules.h"

namespace xt {

// The characters of the text in reverse order; a double-byte character
// moves whole.
bool ReverseStrActionExec(PChar Text, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] { return ReverseText(Text, IsAnsiLeadByte); });
}

}  // namespace xt
