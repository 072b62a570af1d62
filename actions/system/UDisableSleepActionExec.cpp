#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Keeps the system and the display awake while the calling thread lives.
bool DisableSleepActionExec(PChar ResultVar) {
  return RunExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED,
                           ResultVar);
}

}  // namespace xt
