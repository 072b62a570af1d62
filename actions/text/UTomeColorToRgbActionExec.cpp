#include "UActions.h"
#include "UUtilities.h"

namespace xt {

bool TomeColorToRgbActionExec(PChar Colour, PChar ResultVar) {
  SetHostVariable(ResultVar, HostColorToHex(Colour));
  return true;
}

}  // namespace xt
