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

// Wine waits for a window manager on every hide unless the program's
// windows are its own. The setting is read when the display driver starts,
// which happens before a test program's own code runs; so a program that
// finds the setting missing makes it, runs itself again in a child process
// that sees it from the start, removes it and ends with the child's code.
void RunAgainUnmanaged() {
  char Path[MAX_PATH];
  const std::string Exe(Path, GetModuleFileNameA(nullptr, Path, MAX_PATH));
  const std::string Key = "Software\\Wine\\AppDefaults\\" + Exe.substr(Exe.find_last_of("\\/") + 1);
  const std::string DriverKey = Key + "\\X11 Driver";
  HKEY K;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, DriverKey.c_str(), 0, KEY_READ, &K) == ERROR_SUCCESS) {
    RegCloseKey(K);
    return;
  }
  if (RegCreateKeyExA(HKEY_CURRENT_USER, DriverKey.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                      nullptr, &K, nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueExA(K, "Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>("N"), 2);
  RegCloseKey(K);
  STARTUPINFOA Start{};
  Start.cb = sizeof Start;
  PROCESS_INFORMATION Child{};
  DWORD Code = 1;
  if (CreateProcessA(Exe.c_str(), GetCommandLineA(), nullptr, nullptr, TRUE, 0, nullptr,
                     nullptr, &Start, &Child)) {
    WaitForSingleObject(Child.hProcess, INFINITE);
    GetExitCodeProcess(Child.hProcess, &Code);
    CloseHandle(Child.hThread);
    CloseHandle(Child.hProcess);
  }
  RegDeleteKeyA(HKEY_CURRENT_USER, DriverKey.c_str());
  RegDeleteKeyA(HKEY_CURRENT_USER, Key.c_str());
  ExitProcess(Code);
}

}  // namespace

void UseUnmanagedWindows() { RunAgainUnmanaged(); }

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
  const LRESULT Index = SendMessageA(Combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(Text.c_str()));
  if (Index == CB_ERR) return false;
  SendMessageA(Combo, CB_SETCURSEL, static_cast<WPARAM>(Index), 0);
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
  return Test();
}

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
  Stop = true;
  if (Thread.joinable()) Thread.join();
  return Handled && Trouble.empty();
}

}  // namespace xttest
