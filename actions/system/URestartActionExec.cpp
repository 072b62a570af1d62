#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool RestartActionExec(PChar, PChar) { return false; }

}  // namespace xt
