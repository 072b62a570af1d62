// The layout of icon (ICO) files: finding an image in one, and writing a
// file of one 32-bit image. Free of Windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xt {

// Where the first image of an icon file lies (its bitmap or PNG data).
// False when the bytes are no icon file: a wrong header, no image, or an
// image outside the file.
bool FindIconImage(std::string_view File, size_t& Offset, size_t& Size);

// An icon file of one image, Width x Height at 32 bits per pixel. Pixels:
// the rows from the bottom up, four bytes per pixel (blue, green, red,
// alpha). Mask: the transparency mask, one bit per pixel (1 transparent),
// rows from the bottom up padded to four bytes.
std::string IconFileBytes(int32_t Width, int32_t Height, std::string_view Pixels,
                          std::string_view Mask);

// Bytes of one row of the transparency mask.
inline uint32_t IconMaskStride(int32_t Width) {
  return (static_cast<uint32_t>(Width) + 31) / 32 * 4;
}

}  // namespace xt
