// Plays the user of the screen-area selection form from a thread of its
// own: synthetic cursor moves, button presses and key strokes, each step
// waiting until the form shows that it was handled (the hint beside the
// cursor, the colour of an edge line on the screen). A step that waits in
// vain, or an action that ends too early, ends the script; the form is
// then closed, so a failing test never hangs.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace xttest {

class TAreaDriver {
 public:
  using TScript = std::function<void(TAreaDriver&)>;
  // Waits for the form to show, runs Script, then waits for the form to
  // close.
  explicit TAreaDriver(TScript Script);
  ~TAreaDriver();
  TAreaDriver(const TAreaDriver&) = delete;
  TAreaDriver& operator=(const TAreaDriver&) = delete;
  // For the test's thread once the action returned: ends the script and
  // gives what went wrong ("" when nothing did).
  std::string Finish();

  // ---- Steps, for the script ----
  static HWND Form();
  static HWND HintWindow();
  static std::string HintText();  // "" while the hint is hidden
  // Moves the cursor and waits for the hint to read Hint.
  void MoveTo(int X, int Y, const std::string& Hint);
  // Each waits until the form took the mouse, respectively let it go.
  static HWND Capture();
  void Press(DWORD DownFlag);
  void Release(DWORD UpFlag);
  void KeyDown(BYTE Key);
  void KeyUp(BYTE Key);
  void Stroke(BYTE Key) {
    KeyDown(Key);
    KeyUp(Key);
  }
  // Waits until the screen shows Colour at (X, Y).
  void ExpectScreen(int X, int Y, COLORREF Colour, const std::string& What);
  // Records a failure and goes on.
  void Check(bool Holds, const std::string& What);
  void WaitClosed();
  void Close() const;

 private:
  void Wait(const std::function<bool()>& Condition, const std::string& What);
  void Focus();
  void Fail(const std::string& What);

  std::atomic<bool> Ended{false};
  std::mutex Lock;
  std::string Failures;
  std::thread Runner;
};

}  // namespace xttest
