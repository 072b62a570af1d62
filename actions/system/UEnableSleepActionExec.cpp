#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool EnableSleepActionExec(PChar) { return false; }

}  // namespace xt
