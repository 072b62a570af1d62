#include "UActions.h"
#include "UUtilities.h"

namespace xt {

bool RgbToTomeColorActionExec(PChar Hex, PChar ResultVar) {
  SetHostVariable(ResultVar, HexToHostColor(Hex));
  return true;
}

}  // namespace xt
