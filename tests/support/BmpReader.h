// Reads a BMP file back in tests: its headers and the colour of a pixel.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace xttest {

struct BmpImage {
  bool Valid = false;
  std::string Bytes;
  uint32_t FileSize = 0, Offset = 0, Compression = 0, Colours = 0;
  int32_t Width = 0, Height = 0;
  uint16_t Bits = 0;

  uint32_t U32(size_t At) const {
    uint32_t V = 0;
    if (At + 4 <= Bytes.size()) std::memcpy(&V, Bytes.data() + At, 4);
    return V;
  }
  uint16_t U16(size_t At) const {
    uint16_t V = 0;
    if (At + 2 <= Bytes.size()) std::memcpy(&V, Bytes.data() + At, 2);
    return V;
  }
  uint32_t Stride() const { return (uint32_t(Width) * Bits + 31) / 32 * 4; }
  // The pixel at (X, Y) counted from the top-left corner, as 0xRRGGBB
  // (through the colour table for 8 bits or fewer).
  uint32_t Pixel(int X, int Y) const {
    const int Row = Height > 0 ? Height - 1 - Y : Y;
    const size_t At = Offset + size_t(Row) * Stride();
    const auto B = [&](size_t I) { return uint8_t(Bytes[At + I]); };
    switch (Bits) {
      case 32:
      case 24: {
        const size_t I = size_t(X) * (Bits / 8);
        return (uint32_t(B(I + 2)) << 16) | (uint32_t(B(I + 1)) << 8) | B(I);
      }
      case 16: {
        const uint16_t V = uint16_t(B(size_t(X) * 2) | (B(size_t(X) * 2 + 1) << 8));
        const bool Is565 = Compression == 3 && U32(54 + 4) == 0x07E0;
        const uint32_t R = Is565 ? (V >> 11) & 31 : (V >> 10) & 31;
        const uint32_t G = Is565 ? ((V >> 5) & 63) * 255 / 63 : ((V >> 5) & 31) * 255 / 31;
        const uint32_t Bl = V & 31;
        return ((R * 255 / 31) << 16) | (G << 8) | (Bl * 255 / 31);
      }
      default: {
        const size_t BitPos = size_t(X) * Bits;
        const uint8_t Byte = B(BitPos / 8);
        const unsigned Index = (Byte >> (8 - Bits - BitPos % 8)) & ((1u << Bits) - 1);
        const uint32_t Q = U32(54 + Index * 4);
        return Q & 0xFFFFFF;
      }
    }
  }
};

inline BmpImage ParseBmp(const std::string& Bytes) {
  BmpImage Image;
  Image.Bytes = Bytes;
  if (Bytes.size() < 54 || Bytes[0] != 'B' || Bytes[1] != 'M') return Image;
  Image.FileSize = Image.U32(2);
  Image.Offset = Image.U32(10);
  Image.Width = int32_t(Image.U32(18));
  Image.Height = int32_t(Image.U32(22));
  Image.Bits = Image.U16(28);
  Image.Compression = Image.U32(30);
  Image.Colours = Image.U32(46);
  Image.Valid = Image.U32(14) == 40 && Image.FileSize == Bytes.size() &&
                Image.Offset + uint64_t(Image.Stride()) *
                                   uint32_t(Image.Height < 0 ? -Image.Height : Image.Height) <=
                    Bytes.size();
  return Image;
}

}  // namespace xttest
