#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Puts the system into the suspend (sleep) state.
bool SuspendActionExec(PChar ResultVar) {
  return RunSuspendAction(false, ResultVar);
}

}  // namespace xt
