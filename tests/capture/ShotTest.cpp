// xtActiveShot, xtHandleShot and xtScreenShot on the rig's real screen:
// test windows of a known colour are captured and the files read back.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CaptureSupport.h"
#include "HostTest.h"

namespace {

using xttest::HostTest;
using xttest::BmpImage;
using xttest::PixelValue;
using xttest::ReadBmp;
using xttest::TempDir;
using xttest::TTestWindow;
using xttest::Writes;

constexpr int32_t kActiveShot = 71, kHandleShot = 72, kScreenShot = 73;

std::string HandleText(HWND Window) {
  return std::to_string(reinterpret_cast<uintptr_t>(Window));
}

class Shots : public HostTest {
 protected:
  // Every pixel of the picture is the colour, and its size and depth are
  // the window's and the screen's.
  static void ExpectSolid(const BmpImage& Bmp, const RECT& Bounds, COLORREF Colour) {
    ASSERT_TRUE(Bmp.Valid);
    EXPECT_EQ(Bmp.Width, Bounds.right - Bounds.left);
    EXPECT_EQ(Bmp.Height, Bounds.bottom - Bounds.top);
    EXPECT_EQ(Bmp.Bits, xttest::ScreenBitCount());
    int Wrong = 0;
    for (int Y = 0; Y < Bmp.Height; ++Y)
      for (int X = 0; X < Bmp.Width; ++X) Wrong += Bmp.Pixel(X, Y) != PixelValue(Colour);
    EXPECT_EQ(Wrong, 0) << "first pixel " << std::hex << Bmp.Pixel(0, 0);
  }
  TempDir Dir;
};

TEST_F(Shots, HandleShotWritesTheWindowsPixels) {
  const COLORREF Colour = RGB(200, 30, 90);
  TTestWindow Window(300, 200, 123, 77, Colour);
  ASSERT_TRUE(Window.WaitShown());
  // Any extension, and an existing file, still give a new BMP file.
  const std::string Path = Dir.File("shot.png");
  xttest::WriteFileBytes(Path, std::string(100000, 'x'));
  EXPECT_EQ(Exec(kHandleShot, {Path, HandleText(Window.Handle()), "R"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"R", "True"}}));
  RECT Bounds;
  GetWindowRect(Window.Handle(), &Bounds);
  ExpectSolid(ReadBmp(Path), Bounds, Colour);
}

TEST_F(Shots, AWindowWithoutAreaGivesAPictureOfItsOwnSize) {
  const struct { int Width, Height; } Sizes[] = {{0, 10}, {12, 0}, {0, 0}};
  for (const auto& S : Sizes) {
    TTestWindow Window(50, 50, S.Width, S.Height, RGB(1, 2, 3));
    const std::string Path = Dir.File("empty.bmp");
    EXPECT_EQ(Exec(kHandleShot, {Path, HandleText(Window.Handle()), "R"}), 1u);
    EXPECT_EQ(Written(), (Writes{{"R", "True"}}));
    const BmpImage Bmp = ReadBmp(Path);
    ASSERT_TRUE(Bmp.Valid) << S.Width << "x" << S.Height;
    EXPECT_EQ(Bmp.Width, S.Width);
    EXPECT_EQ(Bmp.Height, S.Height);
    EXPECT_EQ(Bmp.Bits, xttest::ScreenBitCount());
    EXPECT_EQ(Bmp.Bytes.size(), Bmp.Offset);  // no pixels
  }
}

TEST_F(Shots, HandleTextsAreReadAsIntegerTexts) {
  TTestWindow Window(300, 200, 40, 30, RGB(1, 2, 3));
  ASSERT_TRUE(Window.WaitShown());
  char Hex[32];
  std::snprintf(Hex, sizeof Hex, "  $%X",
                static_cast<unsigned>(reinterpret_cast<uintptr_t>(Window.Handle())));
  const std::string Path = Dir.File("hex.bmp");
  EXPECT_EQ(Exec(kHandleShot, {Path, Hex, "R"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"R", "True"}}));
  EXPECT_EQ(ReadBmp(Path).Width, 40);

  for (const std::string& Bad :
       {std::string("12a"), std::string(), HandleText(Window.Handle()) + " ",
        std::string("$")}) {
    const std::string None = Dir.File("none.bmp");
    EXPECT_EQ(Exec(kHandleShot, {None, Bad, "R"}), 0u) << Bad;
    EXPECT_EQ(Written(), (Writes{{"LastError", "Invalid \"xtHandleShot\" action arguments"},
                                 {"R", "False"}}))
        << Bad;
    EXPECT_FALSE(xttest::PathExists(None));
  }
}

TEST_F(Shots, FailuresGiveTheSystemsText) {
  HWND Gone;
  {
    TTestWindow Window(10, 10, 20, 20, RGB(0, 0, 0));
    Gone = Window.Handle();
  }
  const struct {
    const char* What;
    std::string Handle;
    std::string Path;
    DWORD Error;
  } Cases[] = {
      {"handle 0", "0", Dir.File("a.bmp"), ERROR_INVALID_WINDOW_HANDLE},
      {"destroyed window", HandleText(Gone), Dir.File("b.bmp"),
       ERROR_INVALID_WINDOW_HANDLE},
      {"missing folder", HandleText(GetDesktopWindow()),
       Dir.File("missing\\c.bmp"), ERROR_PATH_NOT_FOUND},
      {"a folder as path", HandleText(GetDesktopWindow()), Dir.Path(),
       ERROR_ACCESS_DENIED},
  };
  for (const auto& C : Cases) {
    SetLastError(0);
    EXPECT_EQ(Exec(kHandleShot, {C.Path, C.Handle, "R"}), 0u) << C.What;
    EXPECT_EQ(Written(), (Writes{{"LastError", xttest::SystemText(C.Error)}, {"R", "False"}}))
        << C.What;
  }
  EXPECT_FALSE(xttest::PathExists(Dir.File("a.bmp")));
  EXPECT_FALSE(xttest::PathExists(Dir.File("b.bmp")));

  EXPECT_EQ(Exec(kScreenShot, {Dir.File("missing\\d.bmp"), "R"}), 0u);
  EXPECT_EQ(Written(), (Writes{{"LastError", xttest::SystemText(ERROR_PATH_NOT_FOUND)},
                               {"R", "False"}}));
  TTestWindow Active(50, 50, 30, 30, RGB(0, 0, 0));
  SetForegroundWindow(Active.Handle());
  ASSERT_TRUE(xttest::WaitUntil(
      [&] { return GetForegroundWindow() == Active.Handle(); }));
  EXPECT_EQ(Exec(kActiveShot, {Dir.File("missing\\e.bmp"), "R"}), 0u);
  EXPECT_EQ(Written(), (Writes{{"LastError", xttest::SystemText(ERROR_PATH_NOT_FOUND)},
                               {"R", "False"}}));
}

TEST_F(Shots, ScreenShotIsTheWholeDesktop) {
  const COLORREF Colour = RGB(10, 220, 140);
  TTestWindow Window(500, 400, 60, 50, Colour);
  ASSERT_TRUE(Window.WaitShown());
  const std::string Path = Dir.File("screen.jpg");
  EXPECT_EQ(Exec(kScreenShot, {Path, "R"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"R", "True"}}));
  const BmpImage Bmp = ReadBmp(Path);
  ASSERT_TRUE(Bmp.Valid);
  RECT Desktop;
  GetWindowRect(GetDesktopWindow(), &Desktop);
  EXPECT_EQ(Bmp.Width, Desktop.right - Desktop.left);
  EXPECT_EQ(Bmp.Height, Desktop.bottom - Desktop.top);
  EXPECT_EQ(Bmp.Bits, xttest::ScreenBitCount());
  for (const POINT P : {POINT{500, 400}, POINT{559, 449}, POINT{530, 420}})
    EXPECT_EQ(Bmp.Pixel(P.x, P.y), PixelValue(Colour)) << P.x << "," << P.y;
  EXPECT_NE(Bmp.Pixel(499, 400), PixelValue(Colour));
  EXPECT_NE(Bmp.Pixel(560, 449), PixelValue(Colour));
}

TEST_F(Shots, ActiveShotTakesTheWholeForegroundWindow) {
  const COLORREF Colour = RGB(250, 250, 0);
  TTestWindow Window(200, 150, 220, 160, Colour, /*Caption=*/true);
  ASSERT_TRUE(Window.WaitShown());
  SetForegroundWindow(Window.Handle());
  ASSERT_TRUE(xttest::WaitUntil(
      [&] { return GetForegroundWindow() == Window.Handle(); }));
  const std::string Path = Dir.File("active.bmp");
  EXPECT_EQ(Exec(kActiveShot, {Path, "R"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"R", "True"}}));
  const BmpImage Bmp = ReadBmp(Path);
  ASSERT_TRUE(Bmp.Valid);
  RECT Bounds, Client;
  GetWindowRect(Window.Handle(), &Bounds);
  // Frame and caption included: larger than the client area, which shows
  // the window's colour at its place within the frame.
  GetClientRect(Window.Handle(), &Client);
  POINT Origin = {0, 0};
  ClientToScreen(Window.Handle(), &Origin);
  EXPECT_EQ(Bmp.Width, Bounds.right - Bounds.left);
  EXPECT_EQ(Bmp.Height, Bounds.bottom - Bounds.top);
  EXPECT_GT(Bmp.Height, Client.bottom);
  EXPECT_EQ(Bmp.Pixel(Origin.x - Bounds.left, Origin.y - Bounds.top), PixelValue(Colour));
  EXPECT_EQ(Bmp.Pixel(Origin.x - Bounds.left + Client.right - 1,
                      Origin.y - Bounds.top + Client.bottom - 1),
            PixelValue(Colour));
  EXPECT_NE(Bmp.Pixel(0, 0), PixelValue(Colour));
}

}  // namespace
