#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool TlpActionsActionExec(PChar* Slot0, PChar* Slot1, PChar* Slot2, PChar* Slot3) { return false; }

}  // namespace xt
