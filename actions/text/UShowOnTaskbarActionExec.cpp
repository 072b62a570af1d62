#include <windows.h>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// The application window carries the taskbar button.
bool ShowOnTaskbarActionExec() {
  ShowWindow(FindWindowA("TApplication", GetPublicationTitle().c_str()), SW_RESTORE);
  return true;
}

}  // namespace xt
