#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool CanHibernateActionExec(PChar) { return false; }

}  // namespace xt
