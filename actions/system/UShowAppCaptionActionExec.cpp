#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// Gives the window its caption back.
bool ShowAppCaptionActionExec(PChar Handle, PChar ResultVar) {
  return ChangeWindowCaption("xtShowAppCaption", Handle, true, ResultVar);
}

}  // namespace xt
