// Window and screen capture: a window's whole area (frame and caption
// included) copied into a bitmap at the screen's colour depth and written as
// a BMP file, whatever the path's extension.
#pragma once

#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "UTypes.h"

namespace xt {

// Captures the window and writes the file; true when the file was written.
// On false the thread's last error holds the code of the step that failed
// (no device context, no window rectangle, the file's creation or write).
bool SaveWindowShot(HWND Window, const std::string& Path);
// SaveWindowShot of the foreground window, respectively the desktop window.
bool SaveActiveWindowShot(const std::string& Path);
bool SaveDesktopShot(const std::string& Path);

// The end of every capture action: after a failed shot the system text of
// Error into "LastError", then "True" or "False" into the result variable.
// Answers Saved.
bool FinishShot(bool Saved, uint32_t Error, PChar ResultVar);

// A Windows call that failed while a picture was being made or saved.
class TShotError : public std::runtime_error {
 public:
  explicit TShotError(uint32_t ErrorCode);
  uint32_t Code() const noexcept { return ErrorCode; }

 private:
  uint32_t ErrorCode;
};

// The thread's last error, or Fallback when the failed call set none.
uint32_t LastErrorOr(uint32_t Fallback);

}  // namespace xt
