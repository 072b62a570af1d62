#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool HideAppCaptionActionExec(PChar, PChar) { return false; }

}  // namespace xt
