#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Shuts down, starts again and restarts the applications registered for it.
bool RestartActionExec(PChar Option, PChar ResultVar) {
  return RunExitAction({EWX_RESTARTAPPS, true, false}, Option, ResultVar);
}

}  // namespace xt
