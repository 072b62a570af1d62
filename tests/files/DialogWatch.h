// Watches this process for dialog boxes (class #32770) while a test runs,
// from a thread of its own: every one found is noted and answered with the
// command given (IDNO by default), so no dialog ever waits for a person.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace xttest {

class DialogWatch {
 public:
  explicit DialogWatch(WPARAM Answer = IDNO) : Answer(Answer), Worker([this] { Watch(); }) {}
  ~DialogWatch() {
    Stop = true;
    Worker.join();
  }
  DialogWatch(const DialogWatch&) = delete;
  DialogWatch& operator=(const DialogWatch&) = delete;
  // How many dialogs were seen so far.
  int Seen() const { return Count; }

 private:
  static BOOL CALLBACK Visit(HWND Window, LPARAM Self) {
    auto& W = *reinterpret_cast<DialogWatch*>(Self);
    DWORD Process = 0;
    GetWindowThreadProcessId(Window, &Process);
    char Class[16] = "";
    GetClassNameA(Window, Class, sizeof Class);
    if (Process == GetCurrentProcessId() && std::string(Class) == "#32770" &&
        IsWindowVisible(Window)) {
      bool Known = false;
      for (HWND H : W.Answered) Known = Known || H == Window;
      if (!Known) {
        W.Answered.push_back(Window);
        ++W.Count;
      }
      PostMessageA(Window, WM_COMMAND, W.Answer, 0);
    }
    return TRUE;
  }
  void Watch() {
    while (!Stop) {
      EnumWindows(Visit, reinterpret_cast<LPARAM>(this));
      Sleep(20);
    }
  }

  const WPARAM Answer;
  std::atomic<bool> Stop{false};
  std::atomic<int> Count{0};
  std::vector<HWND> Answered;
  std::thread Worker;
};

}  // namespace xttest
