#include "UActions.h"

namespace xt {

// Not built yet: answers false and writes nothing.
bool ParentDirActionExec(std::string Path, std::string ResultVar) { return false; }

}  // namespace xt
