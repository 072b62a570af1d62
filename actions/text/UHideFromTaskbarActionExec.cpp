#include <windows.h>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// The application window carries the taskbar button.
bool HideFromTaskbarActionExec() {
  ShowWindow(FindWindowA("TApplication", GetPublicationTitle().c_str()), SW_HIDE);
  return true;
}

}  // namespace xt
