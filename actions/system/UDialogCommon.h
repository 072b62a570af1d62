// What the standard dialogs of the "Dialogs" actions share: their owner,
// and how an action reports work that failed outside the dialog.
#pragma once

#include <windows.h>

#include <exception>
#include <string>

#include "UUtilities.h"

namespace xt {

// The owner of a dialog: the active window of the calling thread, as the
// host's modal forms have it. While a dialog runs, the dialog disables its
// owner; TDialogOwner makes sure the owner takes input again once the
// dialog is gone, whatever path the dialog took.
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

// Runs an action's body. Should its own work fail with an error (memory
// running out), the error text goes into LastError and "False" into the
// variable that would hold the result, and the action still answers true,
// as after a cancel. Errors of the host's callbacks pass on to the host.
template <typename F>
bool RunDialogAction(const std::string& ResultVar, F&& Body) {
  std::string Failure;
  try {
    return Body();
  } catch (const std::exception& Error) {
    Failure = CaughtErrorText(Error);
  }
  SetLastErrorText(Failure);
  SetHostVariable(ResultVar, SFalse);
  return true;
}

}  // namespace xt
