#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool SaveFileDialogActionExec(PChar, PChar, PChar, PChar, PChar, PChar, PChar, PChar) { return false; }

}  // namespace xt
