// What the capture tests share: a BMP file read back, test windows of a
// known picture on the rig's screen, and waiting for what the screen shows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BmpReader.h"
#include "HostTest.h"
#include "WineWindows.h"

namespace xttest {

// A BMP file read back (not Valid when it cannot be read).
inline BmpImage ReadBmp(const std::string& Path) {
  return ParseBmp(ReadFileBytes(Path));
}
// A colour as BmpImage::Pixel gives it (0xRRGGBB).
inline uint32_t PixelValue(COLORREF C) {
  return (uint32_t(GetRValue(C)) << 16) | (uint32_t(GetGValue(C)) << 8) |
         GetBValue(C);
}

// The screen's colour depth, as bitmaps compatible with it have.
int ScreenBitCount();

// The colour a pattern window shows at the screen point (X, Y): different
// for every point of the screen.
COLORREF PatternColour(int X, int Y);

// A topmost window on the rig's screen, filled with one colour or with
// the pattern above; destroyed with the object. Caption adds a frame and
// a caption bar (an overlapped window).
class TTestWindow {
 public:
  TTestWindow(int Left, int Top, int Width, int Height, COLORREF Colour,
              bool Caption = false);
  // A pattern window.
  TTestWindow(int Left, int Top, int Width, int Height);
  ~TTestWindow();
  TTestWindow(const TTestWindow&) = delete;
  TTestWindow& operator=(const TTestWindow&) = delete;
  HWND Handle() const { return Window; }
  // Runs this thread's messages until the screen shows the window's
  // picture at its client corners; false when it never does.
  bool WaitShown();

 private:
  void Create(int Left, int Top, int Width, int Height, bool Caption);
  HWND Window = nullptr;
};

// Polls Condition every few milliseconds, running this thread's messages,
// until it holds; false when it still does not after a generous while.
// (The while is a safety net against a hang, not a measure of speed.)
bool WaitUntil(const std::function<bool()>& Condition);
void PumpMessages();

}  // namespace xttest
