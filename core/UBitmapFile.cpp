// Saving a GDI bitmap as a BMP file.
#include "UBitmapFile.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "UOwned.h"

namespace xt {

namespace {

// The depth a file gets for a bitmap of that many bits per pixel: 15 bits
// are stored as 16, depths without a BMP form of their own as 32.
uint16_t FileBitDepth(int Bits) {
  if (Bits == 15) return 16;
  if (Bits != 1 && Bits != 4 && Bits != 8 && Bits != 16 && Bits != 24 &&
      Bits != 32)
    return 32;
  return static_cast<uint16_t>(Bits);
}

// Creates (or replaces) the file and writes the headers and the pixels.
TBitmapSave WriteBitmapFile(const std::string& Path, const std::string& Head,
                            const std::vector<uint8_t>& Pixels) {
  TBitmapSave Result;
  THandle Out(CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!Out) {
    Result.ErrorCode = GetLastError();
    return Result;
  }
  Result.Created = true;
  const auto WriteAll = [&](const void* Data, size_t Size) {
    const auto* P = static_cast<const uint8_t*>(Data);
    while (Size > 0) {
      const DWORD Chunk = Size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(Size);
      DWORD Done = 0;
      if (!WriteFile(Out.Get(), P, Chunk, &Done, nullptr) || Done == 0) return false;
      P += Done;
      Size -= Done;
    }
    return true;
  };
  if (!WriteAll(Head.data(), Head.size()) || !WriteAll(Pixels.data(), Pixels.size())) {
    Result.ErrorCode = GetLastError();
    return Result;
  }
  Result.Ok = true;
  return Result;
}

}  // namespace

TBitmapSave SaveBitmapFile(const std::string& Path, void* Bitmap) {
  TBitmapSave Result;
  const HBITMAP Bmp = static_cast<HBITMAP>(Bitmap);
  BITMAP Info{};
  if (!Bmp || GetObjectA(Bmp, sizeof Info, &Info) == 0) {
    Result.ErrorCode = ERROR_INVALID_HANDLE;
    return Result;
  }
  // The depth the file gets: the bitmap's own.
  const uint16_t Bits = FileBitDepth(Info.bmBitsPixel);
  const uint32_t Colours = Bits <= 8 ? (1u << Bits) : 0;

  // A 16-bit DIB section with 5-6-5 masks keeps them; other 16-bit
  // bitmaps are read as 5-5-5.
  bool BitFields = false;
  DWORD Masks[3] = {0, 0, 0};
  DIBSECTION Section{};
  if (Bits == 16 && GetObjectA(Bmp, sizeof Section, &Section) == sizeof Section &&
      Section.dsBmih.biCompression == BI_BITFIELDS) {
    std::memcpy(Masks, Section.dsBitfields, sizeof Masks);
    BitFields = !(Masks[0] == 0x7C00 && Masks[1] == 0x03E0 && Masks[2] == 0x001F);
  }

  const int32_t Width = Info.bmWidth;
  const int32_t Height = Info.bmHeight;
  const uint32_t Stride = BitmapRowStride(Width, Bits);
  const size_t ImageSize = static_cast<size_t>(Stride) * static_cast<uint32_t>(Height);

  // BITMAPINFO with room for the colour table or the masks.
  std::vector<uint8_t> InfoBlock(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
  auto* Header = reinterpret_cast<BITMAPINFOHEADER*>(InfoBlock.data());
  Header->biSize = sizeof(BITMAPINFOHEADER);
  Header->biWidth = Width;
  Header->biHeight = Height;
  Header->biPlanes = 1;
  Header->biBitCount = Bits;
  Header->biCompression = BitFields ? BI_BITFIELDS : BI_RGB;
  if (BitFields)
    std::memcpy(InfoBlock.data() + sizeof(BITMAPINFOHEADER), Masks, sizeof Masks);

  std::vector<uint8_t> Pixels;
  try {
    Pixels.resize(ImageSize);
  } catch (const std::bad_alloc&) {
    Result.ErrorCode = ERROR_NOT_ENOUGH_MEMORY;
    return Result;
  }
  {
    TWindowDC Screen = TWindowDC::Client(nullptr);
    if (!Screen || GetDIBits(Screen.Get(), Bmp, 0, static_cast<UINT>(Height),
                             Pixels.data(),
                             reinterpret_cast<BITMAPINFO*>(InfoBlock.data()),
                             DIB_RGB_COLORS) == 0) {
      Result.ErrorCode = GetLastError() ? GetLastError() : ERROR_INVALID_HANDLE;
      return Result;
    }
  }

  std::string File = BitmapFileHeaders(Width, Height, Bits, BitFields ? 3 : Colours,
                                       BitFields);
  const auto* Table = InfoBlock.data() + sizeof(BITMAPINFOHEADER);
  File.append(reinterpret_cast<const char*>(Table),
              BitFields ? sizeof Masks : Colours * sizeof(RGBQUAD));

  return WriteBitmapFile(Path, File, Pixels);
}

TBitmapSave SaveEmptyBitmapFile(const std::string& Path, int32_t Width,
                                int32_t Height, int BitsPerPixel) {
  const uint16_t Bits = FileBitDepth(BitsPerPixel);
  const uint32_t Colours = Bits <= 8 ? (1u << Bits) : 0;
  std::string File = BitmapFileHeaders(Width < 0 ? 0 : Width, Height < 0 ? 0 : Height,
                                       Bits, Colours, false);
  File.append(Colours * sizeof(RGBQUAD), '\0');
  return WriteBitmapFile(Path, File, {});
}

}  // namespace xt
