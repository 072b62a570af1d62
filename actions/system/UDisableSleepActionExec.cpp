#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool DisableSleepActionExec(PChar) { return false; }

}  // namespace xt
