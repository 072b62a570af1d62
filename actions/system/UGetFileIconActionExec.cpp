#include <windows.h>
#include <shellapi.h>

#include "UActions.h"
#include "UIconFile.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

namespace {

// The icon as an icon file of one 32-bit image, from its colour and mask
// bitmaps. An icon without colour bitmap (black and white) keeps both halves
// in its mask: the transparency on top, the colour below. Where the colour
// carries no alpha at all, the mask gives it. False when the bitmaps cannot
// be read.
bool IconToFileBytes(HICON Icon, std::string& Bytes) {
  ICONINFO Info{};
  if (!GetIconInfo(Icon, &Info)) return false;
  const TGdiObject Colour(Info.hbmColor), Mask(Info.hbmMask);
  BITMAP MaskShape{};
  if (!Mask || !GetObjectA(Mask.Get(), sizeof MaskShape, &MaskShape)) return false;
  const int32_t Width = MaskShape.bmWidth;
  const int32_t Height = Colour ? MaskShape.bmHeight : MaskShape.bmHeight / 2;
  if (Width <= 0 || Height <= 0) return false;
  const size_t Pixels = static_cast<size_t>(Width) * static_cast<size_t>(Height);
  const size_t MaskBytes = IconMaskStride(Width) * static_cast<size_t>(Height);
  const TWindowDC Screen = TWindowDC::Client(nullptr);
  if (!Screen) return false;

  // Rows from the bottom up; for a black-and-white icon the first rows of
  // the buffer are the colour half, the last ones the transparency half.
  const int32_t Rows = Colour ? Height : Height * 2;
  struct {
    BITMAPINFOHEADER Header;
    RGBQUAD Colours[2];
  } Shape{};
  const auto Describe = [&](WORD Bits) {
    Shape.Header = {};
    Shape.Header.biSize = sizeof Shape.Header;
    Shape.Header.biWidth = Width;
    Shape.Header.biHeight = Rows;
    Shape.Header.biPlanes = 1;
    Shape.Header.biBitCount = Bits;
    Shape.Header.biCompression = BI_RGB;
    return reinterpret_cast<BITMAPINFO*>(&Shape);
  };
  std::string Colours(static_cast<size_t>(Rows) * static_cast<size_t>(Width) * 4, '\0');
  if (GetDIBits(Screen.Get(), Colour ? static_cast<HBITMAP>(Colour.Get())
                                     : static_cast<HBITMAP>(Mask.Get()),
                0, static_cast<UINT>(Rows), Colours.data(), Describe(32),
                DIB_RGB_COLORS) != Rows)
    return false;
  Colours.resize(Pixels * 4);

  std::string Transparency(static_cast<size_t>(Rows) * IconMaskStride(Width), '\0');
  if (GetDIBits(Screen.Get(), static_cast<HBITMAP>(Mask.Get()), 0,
                static_cast<UINT>(Rows), Transparency.data(), Describe(1),
                DIB_RGB_COLORS) != Rows)
    return false;
  if (!Colour) Transparency.erase(0, MaskBytes);

  bool HasAlpha = false;
  for (size_t I = 0; I < Pixels && !HasAlpha; ++I) HasAlpha = Colours[I * 4 + 3] != 0;
  if (!HasAlpha) {
    const uint32_t Stride = IconMaskStride(Width);
    for (size_t I = 0; I < Pixels; ++I) {
      const size_t Row = I / static_cast<size_t>(Width), Column = I % static_cast<size_t>(Width);
      const uint8_t Bits = static_cast<uint8_t>(Transparency[Row * Stride + Column / 8]);
      const bool Clear = (Bits >> (7 - Column % 8)) & 1;
      Colours[I * 4 + 3] = static_cast<char>(Clear ? 0 : 0xFF);
    }
  }
  Bytes = IconFileBytes(Width, Height, Colours, Transparency);
  return true;
}

}  // namespace

// Saves the icon stored in the file (a program, library or icon file) or
// else the icon of the program its type is opened with, as an icon file.
// False with ErrorText when no icon came or the icon file cannot be written.
bool SaveAssociatedIcon(const std::string& FileName, const std::string& IconFileName,
                        std::string& ErrorText) {
  // The shell may put the path of the file that holds the icon here.
  char Path[2049] = "";
  FileName.copy(Path, sizeof Path - 1);
  WORD IconIndex = 0;
  const TIcon Icon(ExtractAssociatedIconA(static_cast<HMODULE>(PluginModuleHandle()), Path, &IconIndex));
  if (!Icon) {
    ErrorText = LastSystemErrorText();
    return false;
  }
  std::string Bytes;
  if (!IconToFileBytes(Icon.Get(), Bytes)) {
    ErrorText = LastSystemErrorText();
    return false;
  }
  const THandle File(CreateFileA(IconFileName.c_str(), GENERIC_WRITE, 0, nullptr,
                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!File) {
    ErrorText = CannotCreateFileText(IconFileName, GetLastError());
    return false;
  }
  DWORD Written = 0;
  if (!WriteFile(File.Get(), Bytes.data(), static_cast<DWORD>(Bytes.size()), &Written,
                 nullptr) ||
      Written != Bytes.size()) {
    ErrorText = LastSystemErrorText();
    return false;
  }
  return true;
}

bool GetFileIconActionExec(PChar FileName, PChar IconFileName, PChar ResultVar) {
  if (!FileExists(FileName)) return ReportInvalidArguments("xtGetFileIcon", ResultVar);
  std::string ErrorText;
  if (!SaveAssociatedIcon(FileName, IconFileName, ErrorText))
    return ReportFailure(ResultVar, ErrorText);
  return ReportSuccess(ResultVar);
}

}  // namespace xt
