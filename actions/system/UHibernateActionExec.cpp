#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool HibernateActionExec(PChar) { return false; }

}  // namespace xt
