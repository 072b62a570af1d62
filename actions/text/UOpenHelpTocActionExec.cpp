#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool OpenHelpTocActionExec(PChar, PChar) { return false; }

}  // namespace xt
