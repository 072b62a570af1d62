/*
 * Lets a test operate a modal dialog that blocks its own thread: a second thread polls for a
 * visible dialog window of the creating thread, runs the handler on it and waits until it is gone.
 * The free functions are the handler's tools for finding controls and for sending or posting the
 * messages a user's action would cause. The driver has to be constructed on the thread that will
 * open the dialog, before the call that opens it. Done() belongs after that call, since it joins
 * the thread before reading the outcome.
 */
#include "DialogDriver.h"


namespace xttest {

namespace {

// Polls are 20 ms apart.
constexpr int kPollMs = 20;
constexpr int kPollsPerSecond = 1000 / kPollMs;

using WindowTest = std::function<bool(HWND Wnd, const std::string& Class)>;

struct WindowSearch {
  const WindowTest& Test;
  HWND Found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND Wnd, LPARAM L) {
  auto* S = reinterpret_cast<WindowSearch*>(L);
  char Class[64] = {};
  GetClassNameA(Wnd, Class, sizeof Class);
  // TRUE lets the enumeration go on and FALSE ends it, so Found is the first match.
  if (!S->Test(Wnd, Class)) return TRUE;
  S->Found = Wnd;
  return FALSE;
}

// The first top-level window (Parent null) or descendant that passes Test.
HWND FindWindowWhere(HWND Parent, const WindowTest& Test) {
  WindowSearch S{Test};
  if (Parent)
    EnumChildWindows(Parent, MatchWindow, reinterpret_cast<LPARAM>(&S));
  else
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&S));
  return S.Found;
}

}  // namespace

HWND FindDialogOf(DWORD ThreadId) {
  return FindWindowWhere(nullptr, [&](HWND Wnd, const std::string& Class) {
    return Class == "#32770" && IsWindowVisible(Wnd) &&
           GetWindowThreadProcessId(Wnd, nullptr) == ThreadId;
  });
}

HWND FindDescendant(HWND Parent, const char* Class, int Id) {
  return FindWindowWhere(Parent, [&](HWND Wnd, const std::string& Name) {
    return lstrcmpiA(Name.c_str(), Class) == 0 && (Id == 0 || GetDlgCtrlID(Wnd) == Id);
  });
}

void Press(HWND Dialog, int Id) {
  PostMessageA(Dialog, WM_COMMAND, MAKEWPARAM(Id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(Dialog, Id)));
}

void Type(HWND Dialog, int Id, const std::string& Text, WORD Notification) {
  HWND Control = GetDlgItem(Dialog, Id);
  SendMessageA(Control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text.c_str()));
  if (Notification)
    SendMessageA(Dialog, WM_COMMAND, MAKEWPARAM(Id, Notification),
                 reinterpret_cast<LPARAM>(Control));
}

bool Pick(HWND Dialog, int Id, const std::string& Text) {
  HWND Combo = GetDlgItem(Dialog, Id);
  // The -1 starts the search at the first item; the whole text must match, but case is ignored.
  const LRESULT Index = SendMessageA(Combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(Text.c_str()));
  if (Index == CB_ERR) return false;
  SendMessageA(Combo, CB_SETCURSEL, static_cast<WPARAM>(Index), 0);
  // CB_SETCURSEL sends no notification itself, so the dialog would not notice the new selection
  // without this.
  SendMessageA(Dialog, WM_COMMAND, MAKEWPARAM(Id, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(Combo));
  return true;
}

std::string ControlText(HWND Control) {
  char Text[1024] = {};
  SendMessageA(Control, WM_GETTEXT, sizeof Text, reinterpret_cast<LPARAM>(Text));
  return Text;
}

bool WaitFor(const std::function<bool()>& Test, int Seconds) {
  for (int I = 0; I < Seconds * kPollsPerSecond; ++I) {
    if (Test()) return true;
    Sleep(kPollMs);
  }
  // One last look after the final sleep; with Seconds 0 it is the only one.
  return Test();
}

// Thread is the last member declared, so the others are ready when Main starts. Owner is taken
// here because inside Main the current thread is already the driver's own.
DialogDriver::DialogDriver(Handler A)
    : Act(std::move(A)), Owner(GetCurrentThreadId()), Thread([this] { Main(); }) {}

DialogDriver::~DialogDriver() {
  Stop = true;
  if (Thread.joinable()) Thread.join();
}

void DialogDriver::Main() {
  HWND Dialog = nullptr;
  // Up to a minute for the dialog to show (the first common dialog of a
  // program loads the shell's libraries).
  for (int I = 0; I < 60 * kPollsPerSecond && !Stop && !Dialog; ++I) {
    Dialog = FindDialogOf(Owner);
    if (!Dialog) Sleep(kPollMs);
  }
  if (!Dialog) {
    Trouble = "no dialog showed";
    return;
  }
  Act(Dialog);
  Handled = true;
  if (WaitFor([&] { return !IsWindow(Dialog) || !IsWindowVisible(Dialog); }, 30)) return;
  Trouble = "the dialog stayed open after the handler; cancelled it";
  // The watchdog: cancel whatever this thread's dialogs are, until none is
  // left or the test has given up on them.
  while (HWND Open = FindDialogOf(Owner)) {
    PostMessageA(Open, WM_COMMAND, IDCANCEL, 0);
    PostMessageA(Open, WM_CLOSE, 0, 0);
    Sleep(500);
  }
}

bool DialogDriver::Done() {
  // Stop only ends the search for a dialog. Once one was found, the join lasts until Main has
  // finished with it.
  Stop = true;
  if (Thread.joinable()) Thread.join();
  return Handled && Trouble.empty();
}

}  // namespace xttest
