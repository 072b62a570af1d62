#include "UActions.h"
#include "UConversions.h"
#include "UUtilities.h"

namespace xt {

bool DecimalToHexActionExec(PChar Value, PChar ResultVar) {
  int32_t Number;
  if (!TryParseIntegerText(Value, Number)) {
    SetLastErrorText(InvalidArgumentsText("xtDecimalToHex"));
    SetHostVariable(ResultVar, SFalse);
    return false;
  }
  SetHostVariable(ResultVar, IntToHexText(Number));
  return true;
}

}  // namespace xt
