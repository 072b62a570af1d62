#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Puts the system into hibernation.
bool HibernateActionExec(PChar ResultVar) {
  return RunSuspendAction(true, ResultVar);
}

}  // namespace xt
