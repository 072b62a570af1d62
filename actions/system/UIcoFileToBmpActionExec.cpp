#include <windows.h>

#include "UActions.h"
#include "UBitmapFile.h"
#include "UIconFile.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

namespace {

constexpr const char* SInvalidIcon = "Icon image is not valid";
// Icon files are small; anything larger is taken for no icon at all.
constexpr LONGLONG MaxIconFileSize = 16 * 1024 * 1024;

// The size of the icon's image, from its mask (which holds both halves of a
// black-and-white icon).
bool IconSize(HICON Icon, int32_t& Width, int32_t& Height) {
  ICONINFO Info{};
  if (!GetIconInfo(Icon, &Info)) return false;
  const TGdiObject Colour(Info.hbmColor), Mask(Info.hbmMask);
  BITMAP Shape{};
  if (!GetObjectA(Mask.Get(), sizeof Shape, &Shape)) return false;
  Width = Shape.bmWidth;
  Height = Colour ? Shape.bmHeight : Shape.bmHeight / 2;
  return Width > 0 && Height > 0;
}

}  // namespace

// Draws the first image of an icon file on white at its own size and saves
// it as a BMP file at the screen's colour depth. False with ErrorText when
// the icon file cannot be read, holds no valid icon, or the bitmap file
// cannot be written.
bool IconFileToBitmapFile(const std::string& IconFileName,
                          const std::string& BitmapFileName, std::string& ErrorText) {
  std::string Data;
  {
    // Others may read the icon file meanwhile, not write it.
    const THandle File(CreateFileA(IconFileName.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!File) {
      ErrorText = CannotOpenFileText(IconFileName, GetLastError());
      return false;
    }
    LARGE_INTEGER Size{};
    if (!GetFileSizeEx(File.Get(), &Size)) {
      ErrorText = LastSystemErrorText();
      return false;
    }
    if (Size.QuadPart > MaxIconFileSize) {
      ErrorText = SInvalidIcon;
      return false;
    }
    Data.resize(static_cast<size_t>(Size.QuadPart));
    DWORD Read = 0;
    if (!Data.empty() &&
        !ReadFile(File.Get(), Data.data(), static_cast<DWORD>(Data.size()), &Read, nullptr)) {
      ErrorText = LastSystemErrorText();
      return false;
    }
    Data.resize(Read);
  }
  size_t Offset = 0, Size = 0;
  TIcon Icon;
  int32_t Width = 0, Height = 0;
  if (FindIconImage(Data, Offset, Size))
    Icon.Reset(CreateIconFromResourceEx(reinterpret_cast<PBYTE>(Data.data() + Offset),
                                        static_cast<DWORD>(Size), TRUE, 0x00030000, 0, 0,
                                        LR_DEFAULTCOLOR));
  if (!Icon || !IconSize(Icon.Get(), Width, Height)) {
    ErrorText = SInvalidIcon;
    return false;
  }

  const TWindowDC Screen = TWindowDC::Client(nullptr);
  const TMemoryDC Canvas(CreateCompatibleDC(Screen.Get()));
  const TGdiObject Bitmap(CreateCompatibleBitmap(Screen.Get(), Width, Height));
  if (!Screen || !Canvas || !Bitmap) {
    ErrorText = LastSystemErrorText();
    return false;
  }
  {
    const TSelection Drawing(Canvas.Get(), Bitmap.Get());
    PatBlt(Canvas.Get(), 0, 0, Width, Height, WHITENESS);
    DrawIconEx(Canvas.Get(), 0, 0, Icon.Get(), Width, Height, 0, nullptr, DI_NORMAL);
  }
  const TBitmapSave Saved = SaveBitmapFile(BitmapFileName, Bitmap.Get());
  if (!Saved.Ok) {
    ErrorText = Saved.Created ? SystemErrorText(Saved.ErrorCode)
                              : CannotCreateFileText(BitmapFileName, Saved.ErrorCode);
    return false;
  }
  return true;
}

bool IcoFileToBmpActionExec(PChar IconFileName, PChar BitmapFileName, PChar ResultVar) {
  if (!FileExists(IconFileName)) return ReportInvalidArguments("xtIcoFileToBmp", ResultVar);
  std::string ErrorText;
  if (!IconFileToBitmapFile(IconFileName, BitmapFileName, ErrorText))
    return ReportFailure(ResultVar, ErrorText);
  return ReportSuccess(ResultVar);
}

}  // namespace xt
