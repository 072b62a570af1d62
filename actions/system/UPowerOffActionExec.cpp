#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Shuts down and switches the power off, where power management allows it.
bool PowerOffActionExec(PChar Option, PChar ResultVar) {
  return RunExitAction({EWX_POWEROFF, true, true}, Option, ResultVar);
}

}  // namespace xt
