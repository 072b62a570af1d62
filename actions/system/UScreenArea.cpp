#include "UScreenArea.h"

#include <cstring>

#include "UScreenAreaForm.h"
#include "UShotsUtilities.h"

namespace xt {

namespace {
uint32_t HintColour = clInfoBk;
}  // namespace

uint32_t ApplicationHintColor() { return HintColour; }
void SetApplicationHintColor(uint32_t Colour) { HintColour = Colour; }

COLORREF ColorToRgb(uint32_t Colour) {
  if (Colour & 0x80000000u) return GetSysColor(static_cast<int>(Colour & 0xFF));
  return Colour;
}

TPixelFormat PixelFormatForDepth(int BitsPerPixel) {
  switch (BitsPerPixel) {
    case 1: return TPixelFormat::pf1bit;
    case 4: return TPixelFormat::pf4bit;
    case 8: return TPixelFormat::pf8bit;
    case 15: return TPixelFormat::pf15bit;
    case 16: return TPixelFormat::pf16bit;
    case 24: return TPixelFormat::pf24bit;
    case 32: return TPixelFormat::pf32bit;
    default: return TPixelFormat::pfDevice;
  }
}

TGdiObject CreateFormatBitmap(TPixelFormat Format, int Width, int Height) {
  const TWindowDC Screen = TWindowDC::Client(nullptr);
  if (!Screen) throw TShotError(LastErrorOr(ERROR_DC_NOT_FOUND));
  TGdiObject Made;
  if (Format == TPixelFormat::pfDevice) {
    Made.Reset(CreateCompatibleBitmap(Screen.Get(), Width, Height));
  } else {
    struct {
      BITMAPINFOHEADER Header;
      RGBQUAD Colours[256];
    } Info{};
    int Bits = 32;
    switch (Format) {
      case TPixelFormat::pf1bit: Bits = 1; break;
      case TPixelFormat::pf4bit: Bits = 4; break;
      case TPixelFormat::pf8bit: Bits = 8; break;
      case TPixelFormat::pf15bit:
      case TPixelFormat::pf16bit: Bits = 16; break;
      case TPixelFormat::pf24bit: Bits = 24; break;
      default: break;
    }
    Info.Header.biSize = sizeof Info.Header;
    Info.Header.biWidth = Width;
    Info.Header.biHeight = Height;
    Info.Header.biPlanes = 1;
    Info.Header.biBitCount = static_cast<WORD>(Bits);
    Info.Header.biCompression = BI_RGB;  // 16 bits: 5 bits per colour
    if (Format == TPixelFormat::pf16bit) {
      Info.Header.biCompression = BI_BITFIELDS;  // 5, 6 and 5 bits
      const DWORD Masks[3] = {0xF800, 0x07E0, 0x001F};
      memcpy(Info.Colours, Masks, sizeof Masks);
    } else if (Bits <= 8) {
      // The screen's palette, as far as it reaches.
      const UINT Count = 1u << Bits;
      Info.Header.biClrUsed = Count;
      PALETTEENTRY Entries[256] = {};
      if (Bits == 1 ||
          GetSystemPaletteEntries(Screen.Get(), 0, Count, Entries) == 0) {
        for (UINT I = 0; I < Count; ++I) {
          const BYTE Grey = static_cast<BYTE>(I * 255 / (Count - 1));
          Entries[I] = {Grey, Grey, Grey, 0};
        }
      }
      for (UINT I = 0; I < Count; ++I)
        Info.Colours[I] = {Entries[I].peBlue, Entries[I].peGreen,
                           Entries[I].peRed, 0};
    }
    void* Pixels = nullptr;
    Made.Reset(CreateDIBSection(Screen.Get(),
                                reinterpret_cast<BITMAPINFO*>(&Info),
                                DIB_RGB_COLORS, &Pixels, nullptr, 0));
  }
  if (!Made) throw TShotError(LastErrorOr(ERROR_NOT_ENOUGH_MEMORY));
  return Made;
}

std::string FormatTwoIntegers(std::string_view Format, int32_t A, int32_t B) {
  std::string Out;
  int Filled = 0;
  for (size_t I = 0; I < Format.size(); ++I) {
    if (Format[I] == '%' && I + 1 < Format.size()) {
      if (Format[I + 1] == '%') {
        Out += '%';
        ++I;
        continue;
      }
      if (Format[I + 1] == 'd' && Filled < 2) {
        Out += std::to_string(Filled++ == 0 ? A : B);
        ++I;
        continue;
      }
    }
    Out += Format[I];
  }
  return Out;
}

TScreenArea::TScreenArea() : HintColor(ApplicationHintColor()) {}

bool TScreenArea::Execute() {
  TScreenAreaForm Form(this);
  return Form.ShowModal() == mrOk;
}

}  // namespace xt
