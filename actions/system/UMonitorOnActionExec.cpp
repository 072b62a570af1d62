#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool MonitorOnActionExec(PChar) { return false; }

}  // namespace xt
