#include <windows.h>
#include <powrprof.h>

#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Whether power management allows suspending.
bool CanSuspendActionExec(PChar ResultVar) {
  return RunPowerQuestion(&IsPwrSuspendAllowed, ResultVar);
}

}  // namespace xt
