// The BMP header layout (no Windows calls).
#include "UBitmapFile.h"

namespace xt {

namespace {

void Put16(std::string& Out, uint32_t V) {
  Out += static_cast<char>(V & 0xFF);
  Out += static_cast<char>((V >> 8) & 0xFF);
}
void Put32(std::string& Out, uint32_t V) {
  Put16(Out, V & 0xFFFF);
  Put16(Out, V >> 16);
}

}  // namespace

uint32_t BitmapRowStride(int32_t Width, uint16_t BitsPerPixel) {
  const uint64_t Bits = static_cast<uint64_t>(Width < 0 ? -int64_t(Width) : Width) *
                        BitsPerPixel;
  return static_cast<uint32_t>((Bits + 31) / 32 * 4);
}

std::string BitmapFileHeaders(int32_t Width, int32_t Height,
                              uint16_t BitsPerPixel, uint32_t Colours,
                              bool BitFields) {
  const uint32_t Rows = static_cast<uint32_t>(Height < 0 ? -int64_t(Height) : Height);
  const uint32_t ImageSize = BitmapRowStride(Width, BitsPerPixel) * Rows;
  const uint32_t TableSize = Colours * 4;
  const uint32_t Offset = 14 + 40 + TableSize;
  std::string Out;
  Out.reserve(Offset);
  // BITMAPFILEHEADER
  Out += "BM";
  Put32(Out, Offset + ImageSize);
  Put32(Out, 0);
  Put32(Out, Offset);
  // BITMAPINFOHEADER
  Put32(Out, 40);
  Put32(Out, static_cast<uint32_t>(Width));
  Put32(Out, Rows);  // positive: bottom-up rows
  Put16(Out, 1);
  Put16(Out, BitsPerPixel);
  Put32(Out, BitFields ? 3u : 0u);  // BI_BITFIELDS or BI_RGB
  Put32(Out, ImageSize);
  Put32(Out, 3780);  // 96 dots per inch
  Put32(Out, 3780);
  Put32(Out, BitFields ? 0 : Colours);
  Put32(Out, 0);
  return Out;
}

}  // namespace xt
