#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool ShowAppCaptionActionExec(PChar, PChar) { return false; }

}  // namespace xt
