/*
 * Stores the colour under the cursor, formatted as text, for the host.
 */
#include "UActions.h"
#include "UUtilities.h"

namespace xt {

bool ColorUnderCursorActionExec(PChar ResultVar) {
  SetHostVariable(ResultVar, FormatHostColor(GetColorUnderCursor()));
  return true;
}

}  // namespace xt
