#include "UActions.h"
#include "UUtilities.h"

namespace xt {

bool TrimRightStrActionExec(PChar Text, PChar ResultVar) {
  SetHostVariable(ResultVar, TrimRightText(Text));
  return true;
}

}  // namespace xt
