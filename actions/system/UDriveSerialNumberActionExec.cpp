#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool DriveSerialNumberActionExec(PChar, PChar) { return false; }

}  // namespace xt
