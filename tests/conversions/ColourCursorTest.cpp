// xtColorUnderCursor on the real screen: a topmost window of a known colour
// is shown, the cursor placed over it, and the action reads the pixel.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "HostTest.h"
#include "WineWindows.h"

namespace {

using xttest::HostTest;
using xttest::Writes;

void Pump(DWORD Milliseconds) {
  const DWORD Start = GetTickCount();
  do {
    MSG Msg;
    while (PeekMessageA(&Msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&Msg);
      DispatchMessageA(&Msg);
    }
    Sleep(10);
  } while (GetTickCount() - Start < Milliseconds);
}

using xttest::ColourText;
using xttest::ScreenPixel;

class ColourUnderCursor : public HostTest {
 protected:
  static constexpr int Left = 200, Top = 150, Size = 120;

  void SetUp() override {
    HostTest::SetUp();
    WNDCLASSA Class{};
    Class.lpfnWndProc = xttest::SolidColourProc;
    Class.hInstance = GetModuleHandleA(nullptr);
    Class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    Class.lpszClassName = "xtSolidColour";
    RegisterClassA(&Class);
    Window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "xtSolidColour",
                             "", WS_POPUP, Left, Top, Size, Size, nullptr,
                             nullptr, Class.hInstance, nullptr);
    ASSERT_NE(Window, nullptr);
    ShowWindow(Window, SW_SHOWNORMAL);
    SetForegroundWindow(Window);
    GetCursorPos(&Saved);
  }

  void TearDown() override {
    if (Window) DestroyWindow(Window);
    SetCursorPos(Saved.x, Saved.y);
    HostTest::TearDown();
  }

  // Paints the window in Colour, places the cursor at (X, Y) and waits
  // until the screen shows the colour there. False after a few seconds.
  bool Show(COLORREF Colour, int X, int Y) {
    SetWindowLongPtrA(Window, GWLP_USERDATA, static_cast<LONG_PTR>(Colour));
    InvalidateRect(Window, nullptr, TRUE);
    UpdateWindow(Window);
    for (int I = 0; I < 300; ++I) {
      SetCursorPos(X, Y);
      Pump(10);
      POINT At;
      if (GetCursorPos(&At) && At.x == X && At.y == Y &&
          WindowFromPoint(At) == Window && ScreenPixel(X, Y) == Colour)
        return true;
    }
    return false;
  }

  HWND Window = nullptr;
  POINT Saved{};
};

TEST_F(ColourUnderCursor, ReadsThePixelUnderTheCursor) {
  const struct { COLORREF Colour; int X, Y; } Cases[] = {
      {RGB(255, 255, 255), Left + 10, Top + 10},
      {RGB(0, 0, 0), Left + Size / 2, Top + Size / 2},
      {RGB(12, 34, 56), Left + Size - 1, Top + Size - 1},
      {RGB(255, 128, 0), Left, Top},
      {RGB(1, 254, 127), Left + 60, Top + 5},
  };
  for (const auto& C : Cases) {
    ASSERT_TRUE(Show(C.Colour, C.X, C.Y))
        << "screen shows " << ColourText(ScreenPixel(C.X, C.Y)) << " for "
        << ColourText(C.Colour);
    EXPECT_EQ(Exec(137, {"R"}), 1u);
    EXPECT_EQ(Written(), (Writes{{"R", ColourText(C.Colour)}}));
  }
}

}  // namespace
