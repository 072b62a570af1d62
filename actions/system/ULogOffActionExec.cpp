#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Logs the user off; needs no privilege.
bool LogOffActionExec(PChar Option, PChar ResultVar) {
  return RunExitAction({EWX_LOGOFF, false, false}, Option, ResultVar);
}

}  // namespace xt
