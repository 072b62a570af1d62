#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Switches the display off.
bool MonitorOffActionExec(PChar ResultVar) {
  return RunMonitorPower(2, ResultVar);
}

}  // namespace xt
