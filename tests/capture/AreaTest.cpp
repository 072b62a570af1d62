// xtScreenAreaShot on the rig's real screen, driven by synthetic mouse and
// key input from a thread of the test's own while the action runs its
// form on the test's thread. A window of a known pattern lies under the
// area, so the saved picture can be checked pixel by pixel.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "AreaDriver.h"
#include "CaptureSupport.h"
#include "HostTest.h"

namespace {

using xttest::HostTest;
using xttest::TAreaDriver;
using xttest::BmpImage;
using xttest::TempDir;
using xttest::TTestWindow;
using xttest::Writes;

constexpr int32_t kScreenAreaShot = 74;
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0),
                   kBlue = RGB(0, 0, 255);

std::string At(int X, int Y) { return std::to_string(X) + "," + std::to_string(Y); }

class AreaShot : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(Pattern.WaitShown());
  }
  // The picture is exactly the pattern of the screen rectangle.
  static void ExpectPattern(const std::string& Path, int Left, int Top,
                            int Width, int Height) {
    const BmpImage Bmp = xttest::ReadBmp(Path);
    ASSERT_TRUE(Bmp.Valid);
    EXPECT_EQ(Bmp.Width, Width);
    EXPECT_EQ(Bmp.Height, Height);
    EXPECT_EQ(Bmp.Bits, xttest::ScreenBitCount());
    int Wrong = 0;
    std::string First;
    for (int Y = 0; Y < Bmp.Height; ++Y)
      for (int X = 0; X < Bmp.Width; ++X)
        if (Bmp.Pixel(X, Y) !=
                xttest::PixelValue(xttest::PatternColour(Left + X, Top + Y)) &&
            !Wrong++)
          First = At(X, Y) + " is " + std::to_string(Bmp.Pixel(X, Y));
    EXPECT_EQ(Wrong, 0) << First;
  }

  // Runs the action with the default colours under Script and expects a
  // cancel: nothing is saved.
  void ExpectCancelled(const TAreaDriver::TScript& Script) {
    const std::string Path = Dir.File("none.bmp");
    TAreaDriver Driver(Script);
    EXPECT_EQ(Exec(kScreenAreaShot, {"", "", Path, "R"}), 1u);
    EXPECT_EQ(Driver.Finish(), "");
    EXPECT_EQ(Written(), (Writes{{"R", "Cancel"}}));
    EXPECT_FALSE(xttest::PathExists(Path));
  }

  // The pattern lies under every area the tests select.
  TTestWindow Pattern{100, 100, 400, 300};
  TempDir Dir;
};

TEST_F(AreaShot, ADragInEitherDirectionSavesTheFrozenRectangle) {
  const struct { POINT From, To; } Drags[] = {
      {{150, 140}, {350, 260}},  // down and right
      {{350, 260}, {150, 140}},  // up and left: the same rectangle
  };
  for (const auto& D : Drags) {
    const std::string Path = Dir.File("area.png");
    TAreaDriver Driver([&](TAreaDriver& U) {
      U.MoveTo(D.From.x, D.From.y, At(D.From.x, D.From.y));
      // Crosshair: the left edge through the cursor, in the selecting colour.
      U.ExpectScreen(D.From.x, D.From.y + 60, kRed, "the crosshair");
      U.Press(MOUSEEVENTF_LEFTDOWN);
      U.MoveTo(D.To.x, D.To.y, At(D.To.x, D.To.y) + " - 200,120");
      U.ExpectScreen(D.To.x, 200, kRed, "the far edge while dragging");
      U.Release(MOUSEEVENTF_LEFTUP);
      U.ExpectScreen(D.From.x, 200, kGreen, "the near edge once selected");
      U.ExpectScreen(D.To.x, 200, kGreen, "the far edge once selected");
      U.KeyDown(VK_RETURN);
      // Keys act on release: a move is still answered.
      U.MoveTo(420, 330, "420,330 - 200,120");
      U.KeyUp(VK_RETURN);
    });
    EXPECT_EQ(Exec(kScreenAreaShot, {"", "", Path, "R"}), 1u);
    EXPECT_EQ(Driver.Finish(), "");
    EXPECT_EQ(Written(), (Writes{{"R", "True"}}));
    ExpectPattern(Path, 150, 140, 200, 120);
    // The pattern repaints where the form was, before the next snapshot.
    ASSERT_TRUE(Pattern.WaitShown());
  }
}

TEST_F(AreaShot, EscCancelsAndTheHostsWindowsComeBack) {
  TTestWindow HostWindow(600, 500, 100, 100, RGB(9, 9, 9));
  ASSERT_TRUE(HostWindow.WaitShown());
  ExpectCancelled([&](TAreaDriver& U) {
    U.MoveTo(200, 200, "200,200");
    U.Check(!IsWindowEnabled(HostWindow.Handle()), "host window disabled");
    U.Press(MOUSEEVENTF_LEFTDOWN);
    U.MoveTo(300, 250, "300,250 - 100,50");
    U.KeyDown(VK_ESCAPE);
    U.MoveTo(310, 260, "310,260 - 110,60");
    U.KeyUp(VK_ESCAPE);
    U.WaitClosed();
    U.Release(MOUSEEVENTF_LEFTUP);
  });
  EXPECT_TRUE(IsWindowEnabled(HostWindow.Handle()));
}

TEST_F(AreaShot, EnterWithoutARectangleDoesNothing) {
  ExpectCancelled([&](TAreaDriver& U) {
    // Before any rectangle.
    U.MoveTo(200, 200, "200,200");
    U.Stroke(VK_RETURN);
    U.MoveTo(210, 220, "210,220");
    // A press and release without a move: back to the crosshair, whose
    // left edge follows the cursor. The rectangle reaches from the press
    // point to where the last drag ended (none yet: 0,0).
    U.Press(MOUSEEVENTF_LEFTDOWN);
    U.Release(MOUSEEVENTF_LEFTUP);
    U.Stroke(VK_RETURN);
    U.MoveTo(400, 300, "400,300 - 210,220");
    U.ExpectScreen(400, 360, kRed, "the crosshair after a click");
    // A drag along a line (no height): the crosshair again.
    U.Press(MOUSEEVENTF_LEFTDOWN);
    U.MoveTo(450, 300, "450,300");
    U.Release(MOUSEEVENTF_LEFTUP);
    U.Stroke(VK_RETURN);
    U.MoveTo(250, 350, "250,350");
    U.ExpectScreen(250, 380, kRed, "the crosshair after a line");
    U.Stroke(VK_ESCAPE);
  });
}

TEST_F(AreaShot, CtrlClickAcceptsARectangleAndStartsOneWithout) {
  const std::string Path = Dir.File("ctrl.bmp");
  TAreaDriver Driver([&](TAreaDriver& U) {
    U.MoveTo(120, 380, "120,380");
    U.KeyDown(VK_CONTROL);
    U.Press(MOUSEEVENTF_LEFTDOWN);  // no rectangle yet: a drag begins
    U.MoveTo(481, 111, "481,111 - 361,269");
    U.Release(MOUSEEVENTF_LEFTUP);
    U.ExpectScreen(481, 300, kGreen, "the selected rectangle");
    U.MoveTo(300, 200, "300,200 - 361,269");
    // Wine takes the modifier keys' state from the X server whenever the
    // cursor is placed, which knows nothing of synthetic keys: Ctrl is
    // pressed again after each placement.
    U.KeyDown(VK_CONTROL);
    U.Press(MOUSEEVENTF_LEFTDOWN);  // with one: accepted
    U.WaitClosed();
    U.Release(MOUSEEVENTF_LEFTUP);
    U.KeyUp(VK_CONTROL);
  });
  EXPECT_EQ(Exec(kScreenAreaShot, {"", "", Path, "R"}), 1u);
  EXPECT_EQ(Driver.Finish(), "");
  EXPECT_EQ(Written(), (Writes{{"R", "True"}}));
  ExpectPattern(Path, 120, 111, 361, 269);
}

TEST_F(AreaShot, ColoursAndAnUnwritableFile) {
  const std::string Path = Dir.File("missing\\area.bmp");
  TAreaDriver Driver([&](TAreaDriver& U) {
    U.MoveTo(200, 200, "200,200");
    U.ExpectScreen(200, 300, kBlue, "edges in the given selecting colour");
    U.Press(MOUSEEVENTF_LEFTDOWN);
    U.MoveTo(260, 230, "260,230 - 60,30");
    U.Release(MOUSEEVENTF_LEFTUP);
    // Blanks only: the default colour stays.
    U.ExpectScreen(260, 300, kGreen, "edges in the default selected colour");
    U.Stroke(VK_RETURN);
  });
  EXPECT_EQ(Exec(kScreenAreaShot, {"0,0,255", " \t ", Path, "R"}), 0u);
  EXPECT_EQ(Driver.Finish(), "");
  EXPECT_EQ(Written(), (Writes{{"LastError", xttest::SystemText(ERROR_PATH_NOT_FOUND)},
                               {"R", "False"}}));
}

TEST_F(AreaShot, ClosingTheFormOtherwiseIsCancel) {
  ExpectCancelled([&](TAreaDriver& U) {
    U.MoveTo(200, 200, "200,200");
    U.Press(MOUSEEVENTF_LEFTDOWN);
    U.MoveTo(300, 300, "300,300 - 100,100");
    U.Release(MOUSEEVENTF_LEFTUP);
    U.ExpectScreen(300, 250, kGreen, "the selected rectangle");
    U.Close();
  });
}

}  // namespace
