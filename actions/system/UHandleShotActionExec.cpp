#include "UActions.h"
#include "UShotsUtilities.h"
#include "UUtilities.h"

namespace xt {

bool HandleShotActionExec(PChar Path, PChar HandleText, PChar ResultVar) {
  int32_t Handle = 0;
  if (!TryParseIntegerText(HandleText, Handle))
    return ReportInvalidArguments("xtHandleShot", ResultVar);
  // The number is the handle's 32-bit value, passed on unchanged.
  const HWND Window = reinterpret_cast<HWND>(
      static_cast<uintptr_t>(static_cast<uint32_t>(Handle)));
  const bool Saved = SaveWindowShot(Window, Path);
  return FinishShot(Saved, GetLastError(), ResultVar);
}

}  // namespace xt
