// The owner of the standard dialogs: the active window of the calling
// thread, as the host's modal forms have it. While a dialog runs, the
// dialog disables its owner; TDialogOwner makes sure the owner takes input
// again once the dialog is gone, whatever path the dialog took.
#pragma once

#include <windows.h>

namespace xt {

class TDialogOwner {
 public:
  TDialogOwner() noexcept
      : Wnd(GetActiveWindow()), WasEnabled(Wnd && IsWindowEnabled(Wnd)) {}
  TDialogOwner(const TDialogOwner&) = delete;
  TDialogOwner& operator=(const TDialogOwner&) = delete;
  ~TDialogOwner() {
    if (WasEnabled && IsWindow(Wnd) && !IsWindowEnabled(Wnd))
      EnableWindow(Wnd, TRUE);
  }
  HWND Get() const noexcept { return Wnd; }

 private:
  HWND Wnd;
  bool WasEnabled;
};

}  // namespace xt
