#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Shuts down to the point where the power can be switched off.
bool ShutdownActionExec(PChar Option, PChar ResultVar) {
  return RunExitAction({EWX_SHUTDOWN, true, false}, Option, ResultVar);
}

}  // namespace xt
