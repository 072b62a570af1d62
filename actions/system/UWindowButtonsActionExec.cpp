#include <windows.h>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// Shows or removes the minimize and maximize buttons and enables or greys
// the system menu's close command. The style change asks for no frame
// refresh; a failure shows only in the last error code the calls leave.
bool WindowButtonsActionExec(PChar Handle, PChar Minimize, PChar Maximize,
                             PChar Close, PChar ResultVar) {
  uintptr_t Value = 0;
  if (!TryParseWindowHandle(Handle, Value))
    return ReportInvalidArguments("xtWindowButtons", ResultVar);
  const HWND Window = reinterpret_cast<HWND>(Value);
  const auto Switch = [](LONG Style, LONG Bits, PChar On) {
    return IsTrueText(On) ? (Style | Bits) : (Style & ~Bits);
  };
  // Only what the calls below leave counts, not an older code.
  SetLastError(ERROR_SUCCESS);
  LONG Style = GetWindowLongA(Window, GWL_STYLE);
  Style = Switch(Style, WS_MINIMIZEBOX, Minimize);
  Style = Switch(Style, WS_MAXIMIZEBOX, Maximize);
  SetWindowLongA(Window, GWL_STYLE, Style);
  EnableMenuItem(GetSystemMenu(Window, FALSE), SC_CLOSE,
                 MF_BYCOMMAND | (IsTrueText(Close) ? MF_ENABLED : MF_GRAYED));
  if (GetLastError() != ERROR_SUCCESS) return ReportLastSystemError(ResultVar);
  return ReportSuccess(ResultVar);
}

}  // namespace xt
