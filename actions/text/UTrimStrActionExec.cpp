#include "UActions.h"
#include "UUtilities.h"

namespace xt {

bool TrimStrActionExec(PChar Text, PChar ResultVar) {
  SetHostVariable(ResultVar, TrimText(Text));
  return true;
}

}  // namespace xt
