#include <windows.h>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

bool ShowPublicationActionExec() {
  ShowWindow(FindWindowA("TWorkform", GetPublicationTitle().c_str()), SW_RESTORE);
  ShowWindow(FindWindowA("TApplication", GetPublicationTitle().c_str()), SW_RESTORE);
  return true;
}

}  // namespace xt
