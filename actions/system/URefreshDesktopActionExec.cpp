#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool RefreshDesktopActionExec() { return false; }

}  // namespace xt
