#include "UIconFile.h"

namespace xt {

namespace {

uint32_t ReadLe(std::string_view Bytes, size_t At, int Count) {
  uint32_t Value = 0;
  for (int I = Count - 1; I >= 0; --I)
    Value = (Value << 8) | static_cast<uint8_t>(Bytes[At + static_cast<size_t>(I)]);
  return Value;
}

void WriteLe(std::string& Bytes, uint32_t Value, int Count) {
  for (int I = 0; I < Count; ++I) Bytes += static_cast<char>((Value >> (8 * I)) & 0xFF);
}

constexpr size_t DirectorySize = 6;
constexpr size_t EntrySize = 16;
constexpr size_t InfoHeaderSize = 40;

}  // namespace

bool FindIconImage(std::string_view File, size_t& Offset, size_t& Size) {
  if (File.size() < DirectorySize + EntrySize) return false;
  if (ReadLe(File, 0, 2) != 0 || ReadLe(File, 2, 2) != 1 || ReadLe(File, 4, 2) == 0)
    return false;
  const size_t Count = ReadLe(File, 4, 2);
  if (File.size() < DirectorySize + Count * EntrySize) return false;
  Size = ReadLe(File, DirectorySize + 8, 4);
  Offset = ReadLe(File, DirectorySize + 12, 4);
  return Size > 0 && Offset <= File.size() && Size <= File.size() - Offset;
}

std::string IconFileBytes(int32_t Width, int32_t Height, std::string_view Pixels,
                          std::string_view Mask) {
  const uint32_t ImageSize =
      static_cast<uint32_t>(InfoHeaderSize + Pixels.size() + Mask.size());
  std::string Bytes;
  Bytes.reserve(DirectorySize + EntrySize + ImageSize);
  // Directory: reserved, type 1 (icon), one image.
  WriteLe(Bytes, 0, 2);
  WriteLe(Bytes, 1, 2);
  WriteLe(Bytes, 1, 2);
  // Its entry: width and height (0 for 256), no palette, one plane, 32 bits.
  WriteLe(Bytes, Width >= 256 ? 0 : static_cast<uint32_t>(Width), 1);
  WriteLe(Bytes, Height >= 256 ? 0 : static_cast<uint32_t>(Height), 1);
  WriteLe(Bytes, 0, 1);
  WriteLe(Bytes, 0, 1);
  WriteLe(Bytes, 1, 2);
  WriteLe(Bytes, 32, 2);
  WriteLe(Bytes, ImageSize, 4);
  WriteLe(Bytes, DirectorySize + EntrySize, 4);
  // The image: an information header of twice the height (colour and mask
  // stacked), then the colour rows, then the mask rows.
  WriteLe(Bytes, InfoHeaderSize, 4);
  WriteLe(Bytes, static_cast<uint32_t>(Width), 4);
  WriteLe(Bytes, static_cast<uint32_t>(Height) * 2, 4);
  WriteLe(Bytes, 1, 2);
  WriteLe(Bytes, 32, 2);
  WriteLe(Bytes, 0, 4);  // no compression
  WriteLe(Bytes, static_cast<uint32_t>(Pixels.size() + Mask.size()), 4);
  WriteLe(Bytes, 0, 4);
  WriteLe(Bytes, 0, 4);
  WriteLe(Bytes, 0, 4);
  WriteLe(Bytes, 0, 4);
  Bytes.append(Pixels);
  Bytes.append(Mask);
  return Bytes;
}

}  // namespace xt
