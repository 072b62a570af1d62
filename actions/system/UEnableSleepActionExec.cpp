#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Drops the calling thread's requirements again.
bool EnableSleepActionExec(PChar ResultVar) {
  return RunExecutionState(ES_CONTINUOUS, ResultVar);
}

}  // namespace xt
