#include <windows.h>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// The publication's windows are found by class and caption; the title is
// read afresh for each look-up. No window found means nothing to do.
bool HidePublicationActionExec() {
  ShowWindow(FindWindowA("TWorkform", GetPublicationTitle().c_str()), SW_HIDE);
  ShowWindow(FindWindowA("TApplication", GetPublicationTitle().c_str()), SW_HIDE);
  return true;
}

}  // namespace xt
