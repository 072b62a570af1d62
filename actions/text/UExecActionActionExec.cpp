#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// The line goes to the host as it is: running it is the action's purpose.
bool ExecActionActionExec(PChar Line) {
  RunHostScriptLine(Line);
  return true;
}

}  // namespace xt
