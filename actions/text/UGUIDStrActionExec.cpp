#include "UActions.h"
#include "UStrResult.h"

namespace xt {

// A new GUID in its registry form, braces included.
bool GUIDStrActionExec(PChar ResultVar) {
  return WriteStrResult(ResultVar, [] { return CreateGuidString(); });
}

}  // namespace xt
