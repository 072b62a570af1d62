#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool CanSuspendActionExec(PChar) { return false; }

}  // namespace xt
