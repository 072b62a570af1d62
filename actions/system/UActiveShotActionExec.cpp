#include "UActions.h"
#include "UShotsUtilities.h"

namespace xt {

bool ActiveShotActionExec(PChar Path, PChar ResultVar) {
  const bool Saved = SaveActiveWindowShot(Path);
  return FinishShot(Saved, GetLastError(), ResultVar);
}

}  // namespace xt
