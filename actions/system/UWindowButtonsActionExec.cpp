#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool WindowButtonsActionExec(PChar, PChar, PChar, PChar, PChar) { return false; }

}  // namespace xt
