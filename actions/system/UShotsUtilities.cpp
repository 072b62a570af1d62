#include "UShotsUtilities.h"

#include "UBitmapFile.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

TShotError::TShotError(uint32_t ErrorCode)
    : std::runtime_error(SystemErrorText(ErrorCode)), ErrorCode(ErrorCode) {}

uint32_t LastErrorOr(uint32_t Fallback) {
  const DWORD Code = GetLastError();
  return Code != 0 ? Code : Fallback;
}

namespace {

// The capture itself; answers the error code of the failed step, or 0. The
// device context and the bitmap are released before the caller sets the
// last error, so their release cannot overwrite it.
uint32_t CaptureWindow(HWND Window, const std::string& Path) {
  const TWindowDC Source = TWindowDC::Whole(Window);
  if (!Source) return LastErrorOr(ERROR_INVALID_WINDOW_HANDLE);
  RECT Bounds;
  if (!GetWindowRect(Window, &Bounds))
    return LastErrorOr(ERROR_INVALID_WINDOW_HANDLE);
  const int Width = Bounds.right - Bounds.left;
  const int Height = Bounds.bottom - Bounds.top;
  if (Width <= 0 || Height <= 0) {
    // Nothing to copy: a compatible bitmap that small would be a 1 by 1
    // monochrome one, so the file says the window's own size instead.
    const TBitmapSave Saved = SaveEmptyBitmapFile(
        Path, Width, Height,
        GetDeviceCaps(Source.Get(), BITSPIXEL) * GetDeviceCaps(Source.Get(), PLANES));
    return Saved.Ok ? 0 : Saved.ErrorCode;
  }
  // Compatible with the window's device context: the screen's colour depth.
  const TGdiObject Picture(CreateCompatibleBitmap(Source.Get(), Width, Height));
  if (!Picture) return LastErrorOr(ERROR_NOT_ENOUGH_MEMORY);
  {
    const TMemoryDC Canvas(CreateCompatibleDC(Source.Get()));
    if (!Canvas) return LastErrorOr(ERROR_NOT_ENOUGH_MEMORY);
    const TSelection Drawn(Canvas.Get(), Picture.Get());
    // What the transfer yields where the window is covered or off the
    // screen is the platform's business; its answer is not looked at.
    BitBlt(Canvas.Get(), 0, 0, Width, Height, Source.Get(), 0, 0, SRCCOPY);
  }
  // A partly written file stays as it is.
  const TBitmapSave Saved = SaveBitmapFile(Path, Picture.Get());
  return Saved.Ok ? 0 : Saved.ErrorCode;
}

}  // namespace

bool SaveWindowShot(HWND Window, const std::string& Path) {
  const uint32_t Error = CaptureWindow(Window, Path);
  SetLastError(Error);
  return Error == 0;
}

bool SaveActiveWindowShot(const std::string& Path) {
  return SaveWindowShot(GetForegroundWindow(), Path);
}

bool SaveDesktopShot(const std::string& Path) {
  return SaveWindowShot(GetDesktopWindow(), Path);
}

bool FinishShot(bool Saved, uint32_t Error, PChar ResultVar) {
  if (!Saved) return ReportFailure(ResultVar, SystemErrorText(Error));
  return ReportSuccess(ResultVar);
}

}  // namespace xt
