#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool Base64EncodeFileActionExec(PChar, PChar) { return false; }

}  // namespace xt
