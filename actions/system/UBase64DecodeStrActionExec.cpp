#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool Base64DecodeStrActionExec(PChar, PChar) { return false; }

}  // namespace xt
