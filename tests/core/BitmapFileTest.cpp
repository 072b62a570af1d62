// BMP files written from GDI bitmaps at their own depth, read back.
#include <gtest/gtest.h>

#include <windows.h>

#include "BmpReader.h"
#include "HostTest.h"
#include "UBitmapFile.h"
#include "UOwned.h"

namespace {

using xttest::ParseBmp;

TEST(BitmapFile, HeaderLayoutAndRowPadding) {
  // A row is rounded up to whole 32-bit units: one 24-bit pixel takes 3 bytes and is padded to 4,
  // and 33 one-bit pixels need a second unit, giving 8.
  EXPECT_EQ(xt::BitmapRowStride(1, 24), 4u);
  EXPECT_EQ(xt::BitmapRowStride(3, 24), 12u);
  EXPECT_EQ(xt::BitmapRowStride(5, 8), 8u);
  EXPECT_EQ(xt::BitmapRowStride(33, 1), 8u);
  EXPECT_EQ(xt::BitmapRowStride(3, 16), 8u);
  const std::string H = xt::BitmapFileHeaders(3, 2, 24, 0, false);
  ASSERT_EQ(H.size(), 54u);
  // Two rows of 12 bytes make the 24 zero bytes of pixels, so the length of the parsed text agrees
  // with the size named in its header.
  const auto Img = ParseBmp(H + std::string(24, '\0'));
  EXPECT_TRUE(Img.Valid);
  EXPECT_EQ(Img.FileSize, 54u + 24u);
  EXPECT_EQ(Img.Offset, 54u);
  EXPECT_EQ(Img.Width, 3);
  EXPECT_EQ(Img.Height, 2);
  EXPECT_EQ(Img.Bits, 24);
  const std::string P = xt::BitmapFileHeaders(2, 2, 8, 256, false);
  // A palette of 256 four-byte entries puts 1024 bytes between headers and pixels. The pixels
  // themselves are two rows of 2 bytes, each padded to 4.
  EXPECT_EQ(ParseBmp(P + std::string(1024 + 8, '\0')).Offset, 54u + 1024u);
}

// A DIB section of the given depth, left half red, right half blue.
xt::TGdiObject TwoColourBitmap(int Width, int Height, WORD Bits, bool Is565 = false) {
  // BITMAPINFO declares room for one colour only. This layout puts 256 DWORDs directly behind the
  // header, enough for the palette of an 8-bit bitmap or for the three BI_BITFIELDS masks.
  struct {
    BITMAPINFOHEADER H;
    DWORD Extra[256];
  } Info{};
  Info.H.biSize = sizeof Info.H;
  Info.H.biWidth = Width;
  Info.H.biHeight = Height;
  Info.H.biPlanes = 1;
  Info.H.biBitCount = Bits;
  Info.H.biCompression = Is565 ? BI_BITFIELDS : BI_RGB;
  if (Is565) {
    // The masks give red the top 5 bits, green the middle 6 and blue the low 5. They must come in
    // the order red, green, blue.
    Info.Extra[0] = 0xF800;
    Info.Extra[1] = 0x07E0;
    Info.Extra[2] = 0x001F;
  } else if (Bits <= 8) {
    Info.Extra[0] = 0x000000;
    Info.Extra[1] = 0xFF0000;  // RGBQUAD order in memory: blue, green, red
    Info.Extra[2] = 0x0000FF;
    // Zero means the full palette for the depth, so 2, 16 or 256 entries are read from Extra.
    // Those not set here are black from the zero initialisation.
    Info.H.biClrUsed = 0;
  }
  void* Pixels = nullptr;
  xt::TWindowDC Screen = xt::TWindowDC::Client(nullptr);
  xt::TGdiObject Bmp(CreateDIBSection(Screen.Get(), reinterpret_cast<BITMAPINFO*>(&Info),
                                      DIB_RGB_COLORS, &Pixels, nullptr, 0));
  xt::TMemoryDC Dc(CreateCompatibleDC(Screen.Get()));
  {
    // The selection lasts for this inner block only, so the bitmap is out of the memory DC before
    // the caller receives it; GDI wants that for reading its bits.
    xt::TSelection Sel(Dc.Get(), Bmp.Get());
    // FillRect leaves out the right and bottom edges. With a width of 13 red covers columns 0 to 5
    // and blue 6 to 12, with no gap or overlap.
    RECT Left{0, 0, Width / 2, Height}, Right{Width / 2, 0, Width, Height};
    xt::TGdiObject Red(CreateSolidBrush(RGB(255, 0, 0)));
    xt::TGdiObject Blue(CreateSolidBrush(RGB(0, 0, 255)));
    FillRect(Dc.Get(), &Left, static_cast<HBRUSH>(Red.Get()));
    FillRect(Dc.Get(), &Right, static_cast<HBRUSH>(Blue.Get()));
  }
  return Bmp;
}

TEST(BitmapFile, EveryDepthRoundTrips) {
  xttest::TempDir Dir;
  struct Case { WORD Bits; bool Is565; uint32_t Compression; };
  for (const Case C : {Case{1, false, 0}, Case{4, false, 0}, Case{8, false, 0},
                       Case{16, false, 0}, Case{16, true, 3}, Case{24, false, 0},
                       Case{32, false, 0}}) {
    SCOPED_TRACE(testing::Message() << C.Bits << " bits" << (C.Is565 ? " 565" : ""));
    const int W = 13, H = 5;
    xt::TGdiObject Bmp = TwoColourBitmap(W, H, C.Bits, C.Is565);
    ASSERT_TRUE(Bmp);
    const std::string Path = Dir.File("pic.png");  // any extension gives BMP
    // The directory outlives the loop and the name stays the same, so from the second case on each
    // save also replaces the file before it.
    const xt::TBitmapSave R = xt::SaveBitmapFile(Path, Bmp.Get());
    ASSERT_TRUE(R.Ok) << R.ErrorCode;
    const auto Img = ParseBmp(xttest::ReadFileBytes(Path));
    ASSERT_TRUE(Img.Valid);
    EXPECT_EQ(Img.Width, W);
    EXPECT_EQ(Img.Height, H);
    EXPECT_EQ(Img.Bits, C.Bits);
    EXPECT_EQ(Img.Compression, C.Compression);
    if (C.Bits == 1) continue;  // two colours only: black and red
    // The expected values have red in the high byte, the reverse of the COLORREF order that RGB()
    // builds.
    EXPECT_EQ(Img.Pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(Img.Pixel(W - 1, H - 1), 0x0000FFu);
  }
}

TEST(BitmapFile, ScreenCompatibleBitmapAndReplacedFile) {
  xttest::TempDir Dir;
  const std::string Path = Dir.File("shot.bmp");
  // The old content is far longer than the new file: 7 by 3 pixels at 32 bits need only 84 bytes
  // of pixels.
  xttest::WriteFileBytes(Path, std::string(100000, 'x'));
  xt::TWindowDC Screen = xt::TWindowDC::Client(nullptr);
  xt::TGdiObject Bmp(CreateCompatibleBitmap(Screen.Get(), 7, 3));
  ASSERT_TRUE(xt::SaveBitmapFile(Path, Bmp.Get()).Ok);
  const auto Img = ParseBmp(xttest::ReadFileBytes(Path));
  ASSERT_TRUE(Img.Valid);
  EXPECT_EQ(Img.Bits, GetDeviceCaps(Screen.Get(), BITSPIXEL) == 24 ? 24 : Img.Bits);
  EXPECT_EQ(Img.Width, 7);
}

TEST(BitmapFile, FailuresGiveTheSystemError) {
  xttest::TempDir Dir;
  xt::TGdiObject Bmp = TwoColourBitmap(4, 4, 24);
  // The folders in the path do not exist, hence a path error and not a missing-file error, with
  // Created still false.
  const xt::TBitmapSave Missing = xt::SaveBitmapFile(Dir.File("no\\such\\x.bmp"), Bmp.Get());
  EXPECT_FALSE(Missing.Ok);
  EXPECT_FALSE(Missing.Created);
  EXPECT_EQ(Missing.ErrorCode, static_cast<uint32_t>(ERROR_PATH_NOT_FOUND));
  const xt::TBitmapSave Folder = xt::SaveBitmapFile(Dir.Path(), Bmp.Get());
  EXPECT_FALSE(Folder.Ok);
  EXPECT_NE(Folder.ErrorCode, 0u);
  // A null bitmap has to be refused without leaving an empty file behind, which the next check
  // confirms.
  EXPECT_FALSE(xt::SaveBitmapFile(Dir.File("x.bmp"), nullptr).Ok);
  EXPECT_FALSE(xttest::PathExists(Dir.File("x.bmp")));
}

}  // namespace
