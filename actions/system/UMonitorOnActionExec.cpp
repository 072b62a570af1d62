#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Switches the display on.
bool MonitorOnActionExec(PChar ResultVar) {
  return RunMonitorPower(-1, ResultVar);
}

}  // namespace xt
