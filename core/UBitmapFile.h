// Windows bitmap (BMP) files: every picture an action writes is one,
// whatever the extension of its path, and an existing file is replaced.
// The header layout is pure; SaveBitmapFile reads a bitmap's pixels through
// GDI and writes the file.
#pragma once

#include <cstdint>
#include <string>

namespace xt {

// Bytes of one pixel row in the file: rows are padded to four bytes.
uint32_t BitmapRowStride(int32_t Width, uint16_t BitsPerPixel);

// The 14-byte file header and the 40-byte information header of a bottom-up
// bitmap. Colours: the number of colour-table entries that follow the
// headers (for 1, 4 and 8 bits per pixel), or 3 for the three colour masks
// of a 16-bit bitmap with bit fields.
std::string BitmapFileHeaders(int32_t Width, int32_t Height,
                              uint16_t BitsPerPixel, uint32_t Colours,
                              bool BitFields);

// What saving a bitmap gave.
struct TBitmapSave {
  bool Ok = false;
  // False: the file could not be created (nothing written); true: it was
  // created but a write failed (the partly written file stays).
  bool Created = false;
  uint32_t ErrorCode = 0;  // the Windows error of the failed step
};

// Writes Bitmap (an HBITMAP: a device-dependent bitmap or a DIB section)
// to Path at the bitmap's own colour depth, replacing any file there. The
// bitmap must not be selected into a device context while this runs.
TBitmapSave SaveBitmapFile(const std::string& Path, void* Bitmap);

// Writes a BMP file of a picture without pixels (a width or a height of 0)
// at that depth, replacing any file there: GDI makes no bitmap that small.
TBitmapSave SaveEmptyBitmapFile(const std::string& Path, int32_t Width,
                                int32_t Height, int BitsPerPixel);

}  // namespace xt
