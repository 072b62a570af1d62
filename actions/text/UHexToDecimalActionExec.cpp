#include "UActions.h"
#include "UConversions.h"
#include "UUtilities.h"

namespace xt {

bool HexToDecimalActionExec(PChar Text, PChar ResultVar) {
  int32_t Number;
  if (!TryHexTextToInt(Text, Number)) {
    return ReportInvalidArguments("xtHexToDecimal", ResultVar);
  }
  SetHostVariable(ResultVar, std::to_string(Number));
  return true;
}

}  // namespace xt
