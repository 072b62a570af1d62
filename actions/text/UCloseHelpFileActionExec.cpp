#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool CloseHelpFileActionExec(PChar, PChar) { return false; }

}  // namespace xt
