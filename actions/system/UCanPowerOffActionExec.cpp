#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Whether power management allows switching the power off (the question the power-off action asks first).
bool CanPowerOffActionExec(PChar ResultVar) {
  return RunPowerQuestion(PowerCalls.IsPwrShutdownAllowed, ResultVar);
}

}  // namespace xt
