#include "UActions.h"
#include "UUtilities.h"

namespace xt {

bool SubroutineExistsActionExec(PChar Name, PChar ResultVar) {
  SetHostVariable(ResultVar, BoolText(SubroutineExists(Name)));
  return true;
}

}  // namespace xt
