// xtRefreshDesktop: tells the shell that associations changed and presses
// F5 on the desktop's program manager window.
#include <windows.h>
#include <shlobj.h>

#include "UActions.h"

namespace xt {

bool RefreshDesktopActionExec() {
  SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
  Sleep(10);
  if (HWND Desktop = FindWindowA("Progman", nullptr)) {
    PostMessageA(Desktop, WM_KEYDOWN, VK_F5, 0);
    PostMessageA(Desktop, WM_KEYUP, VK_F5, 0);
  }
  return true;
}

}  // namespace xt
