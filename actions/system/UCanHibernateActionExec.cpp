#include <windows.h>
#include <powrprof.h>

#include "UActions.h"
#include "UPowerUtilities.h"

namespace xt {

// Whether power management allows hibernating.
bool CanHibernateActionExec(PChar ResultVar) {
  return RunPowerQuestion(&IsPwrHibernateAllowed, ResultVar);
}

}  // namespace xt
