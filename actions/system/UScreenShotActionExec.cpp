#include "UActions.h"
#include "UShotsUtilities.h"

namespace xt {

bool ScreenShotActionExec(PChar Path, PChar ResultVar) {
  const bool Saved = SaveDesktopShot(Path);
  return FinishShot(Saved, GetLastError(), ResultVar);
}

}  // namespace xt
