#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Shuts down and starts the system again.
bool RebootActionExec(PChar Option, PChar ResultVar) {
  return RunExitAction({EWX_REBOOT, true, false}, Option, ResultVar);
}

}  // namespace xt
