#include "UActions.h"
#include "UConversions.h"
#include "UUtilities.h"

namespace xt {

bool RomanToDecimalActionExec(PChar Text, PChar ResultVar) {
  SetHostVariable(ResultVar, std::to_string(RomanToInt(Text)));
  return true;
}

}  // namespace xt
