// The settings of one interactive screen-area selection and its result
// picture. Execute shows the full-desktop selection form modally.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "UOwned.h"

namespace xt {

// A pen's style, by the byte values the pen styles have in GDI.
enum class TPenStyle : uint8_t {
  psSolid = PS_SOLID,
  psDash = PS_DASH,
  psDot = PS_DOT,
  psDashDot = PS_DASHDOT,
  psDashDotDot = PS_DASHDOTDOT,
  psClear = PS_NULL,
  psInsideFrame = PS_INSIDEFRAME,
};

// A bitmap's pixel layout; pfDevice is a bitmap compatible with the screen.
enum class TPixelFormat {
  pfDevice,
  pf1bit,
  pf4bit,
  pf8bit,
  pf15bit,
  pf16bit,
  pf24bit,
  pf32bit,
};

// The pixel format for a display of that many bits per pixel; pfDevice for
// a depth that has none of its own.
TPixelFormat PixelFormatForDepth(int BitsPerPixel);
// A new bitmap of that format and size (pfDevice: compatible with the
// screen); throws TShotError when the system makes none.
TGdiObject CreateFormatBitmap(TPixelFormat Format, int Width, int Height);

// Colours are 0x00BBGGRR values, or a system colour: the top bit set and the
// colour index in the low byte.
constexpr uint32_t clInfoBk = 0x80000000u | COLOR_INFOBK;
COLORREF ColorToRgb(uint32_t Colour);

// The plug-in's hint colour, shared by every hint it shows (clInfoBk until
// changed). The selection form replaces it while it is shown.
uint32_t ApplicationHintColor();
void SetApplicationHintColor(uint32_t Colour);

// Fills the first two "%d" of Format with A and B in decimal ("%%" gives
// "%"); every other character is copied as it stands.
std::string FormatTwoIntegers(std::string_view Format, int32_t A, int32_t B);

class TScreenArea {
 public:
  TScreenArea();
  TScreenArea(const TScreenArea&) = delete;
  TScreenArea& operator=(const TScreenArea&) = delete;

  // Shows the selection form modally; true when a rectangle was accepted,
  // and only then does Bitmap hold a new picture.
  bool Execute();

  int32_t LineWidth = 2;
  // The result picture (empty until a selection is accepted). Replacing it
  // releases the one it held.
  TGdiObject Bitmap;
  uint32_t HintColor;
  uint32_t SelectedColor = 0x00FF00;
  uint32_t SelectingColor = 0x0000FF;
  TPenStyle SelectedPenStyle = TPenStyle::psSolid;
  TPenStyle SelectingPenStyle = TPenStyle::psSolid;
  std::string PosFormat = "%d,%d";
  std::string SizeFormat = "%d,%d";
};

}  // namespace xt
