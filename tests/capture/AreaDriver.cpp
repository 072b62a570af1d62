#include "AreaDriver.h"

#include "CaptureSupport.h"

namespace xttest {

namespace {
struct TStop {};

bool CursorAt(int X, int Y) {
  POINT P;
  return GetCursorPos(&P) && P.x == X && P.y == Y;
}
}  // namespace

TAreaDriver::TAreaDriver(TScript Script)
    : Runner([this, Script] {
        try {
          Wait([] { return Form() != nullptr; }, "the form to show");
          // The same for where the cursor was when the form appeared.
          POINT Start{};
          GetCursorPos(&Start);
          int Steady = 0;
          Wait([&] {
                 Steady = CursorAt(Start.x, Start.y) ? Steady + 1 : 0;
                 return Steady >= 10;
               },
               "the cursor to stay put");
          Script(*this);
          WaitClosed();
        } catch (const TStop&) {
        }
        // Nothing is left pressed for the tests after this one.
        for (const BYTE Key : {VK_CONTROL, VK_RETURN, VK_ESCAPE})
          if (GetAsyncKeyState(Key) & 0x8000)
            keybd_event(Key, 0, KEYEVENTF_KEYUP, 0);
        if (GetAsyncKeyState(VK_LBUTTON) & 0x8000)
          mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        bool Failed;
        {
          std::lock_guard<std::mutex> Guard(Lock);
          Failed = !Failures.empty();
        }
        if (Failed) {
          // The watchdog: close the form until it is gone.
          while (!Ended && Form()) {
            Close();
            Sleep(50);
          }
        }
      }) {}

TAreaDriver::~TAreaDriver() { Finish(); }

std::string TAreaDriver::Finish() {
  Ended = true;
  if (Runner.joinable()) Runner.join();
  std::lock_guard<std::mutex> Guard(Lock);
  return Failures;
}

HWND TAreaDriver::Form() {
  const HWND Found = FindWindowA("xtScreenAreaForm", nullptr);
  return Found && IsWindowVisible(Found) ? Found : nullptr;
}

HWND TAreaDriver::HintWindow() {
  return FindWindowA("xtScreenAreaHint", nullptr);
}

std::string TAreaDriver::HintText() {
  const HWND Hint = HintWindow();
  if (!Hint || !IsWindowVisible(Hint)) return "";
  // Read without a message to the form's thread.
  wchar_t Text[128];
  const int Length = InternalGetWindowText(Hint, Text, 128);
  return std::string(Text, Text + Length);
}

void TAreaDriver::Fail(const std::string& What) {
  std::lock_guard<std::mutex> Guard(Lock);
  Failures += What + "\n";
}

void TAreaDriver::Check(bool Holds, const std::string& What) {
  if (!Holds) Fail("not so: " + What);
}

void TAreaDriver::Wait(const std::function<bool()>& Condition,
                       const std::string& What) {
  // A safety net against a hang, not a measure of speed.
  for (int I = 0; I < 4000; ++I) {
    if (Condition()) return;
    if (Ended) {
      Fail("the action ended while waiting for " + What);
      throw TStop{};
    }
    Sleep(5);
  }
  Fail("waited in vain for " + What + " (hint \"" + HintText() + "\")");
  throw TStop{};
}

void TAreaDriver::MoveTo(int X, int Y, const std::string& Hint) {
  SetCursorPos(X, Y);
  mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
  // Wine also moves the cursor when the X server reports where it put the
  // pointer, and such a report may come late, after the next placement, so
  // the cursor can briefly go back to where it was. The step is done once
  // cursor and hint have stayed put for a few polls in a row.
  int Steady = 0;
  Wait([&] {
         Steady = CursorAt(X, Y) && HintText() == Hint ? Steady + 1 : 0;
         return Steady >= 10;
       },
       "the hint \"" + Hint + "\" at " + std::to_string(X) + "," +
           std::to_string(Y));
}

HWND TAreaDriver::Capture() {
  const HWND F = Form();
  GUITHREADINFO Info{};
  Info.cbSize = sizeof Info;
  if (!F || !GetGUIThreadInfo(GetWindowThreadProcessId(F, nullptr), &Info))
    return nullptr;
  return Info.hwndCapture;
}

void TAreaDriver::Press(DWORD DownFlag) {
  mouse_event(DownFlag, 0, 0, 0, 0);
  // The form takes the mouse once it handled the press (or closes).
  Wait([] { return !Form() || Capture() == Form(); }, "a press to be handled");
}

void TAreaDriver::Release(DWORD UpFlag) {
  mouse_event(UpFlag, 0, 0, 0, 0);
  Wait([] { return !Form() || Capture() == nullptr; },
       "a release to be handled");
}

void TAreaDriver::Focus() {
  // Keys go to the foreground window: another program's window that came
  // up meanwhile would take them.
  Wait([] {
         const HWND F = Form();
         if (!F) return true;
         if (GetForegroundWindow() == F) return true;
         SetForegroundWindow(F);
         return false;
       },
       "the form to have the keyboard");
}

void TAreaDriver::KeyDown(BYTE Key) {
  Focus();
  keybd_event(Key, 0, 0, 0);
}

void TAreaDriver::KeyUp(BYTE Key) {
  Focus();
  keybd_event(Key, 0, KEYEVENTF_KEYUP, 0);
}

void TAreaDriver::ExpectScreen(int X, int Y, COLORREF Colour,
                               const std::string& What) {
  Wait([&] { return ScreenPixel(X, Y) == Colour; },
       What + " in " + ColourText(Colour) + " (screen shows " +
           ColourText(ScreenPixel(X, Y)) + ")");
}

void TAreaDriver::WaitClosed() {
  for (int I = 0; I < 4000 && Form(); ++I) Sleep(5);
  if (Form()) {
    Fail("the form stayed open");
    throw TStop{};
  }
}

void TAreaDriver::Close() const {
  if (const HWND F = Form()) PostMessageA(F, WM_CLOSE, 0, 0);
}

}  // namespace xttest
