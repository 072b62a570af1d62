#include "UActions.h"
#include "UUtilities.h"

namespace xt {

bool TrimLeftStrActionExec(PChar Text, PChar ResultVar) {
  SetHostVariable(ResultVar, TrimLeftText(Text));
  return true;
}

}  // namespace xt
