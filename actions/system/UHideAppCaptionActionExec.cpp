#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// Removes the window's caption; the other style bits stay.
bool HideAppCaptionActionExec(PChar Handle, PChar ResultVar) {
  return ChangeWindowCaption("xtHideAppCaption", Handle, false, ResultVar);
}

}  // namespace xt
