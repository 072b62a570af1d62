#include <windows.h>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// Moves the cursor; the system keeps it on the screen.
bool SetMousePosActionExec(PChar X, PChar Y, PChar ResultVar) {
  int32_t XValue = 0, YValue = 0;
  if (!TryParseIntegerText(X, XValue) || !TryParseIntegerText(Y, YValue))
    return ReportInvalidArguments("xtSetMousePos", ResultVar);
  SetCursorPos(XValue, YValue);
  return ReportSuccess(ResultVar);
}

}  // namespace xt
