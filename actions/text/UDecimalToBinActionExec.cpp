/*
 * Writes an integer as binary digits, 5 as 00000101; text that does not parse reports invalid
 * arguments.
 */
#include "UActions.h"
#include "UConversions.h"
#include "UUtilities.h"

namespace xt {

bool DecimalToBinActionExec(PChar Value, PChar ResultVar) {
  int32_t Number;
  if (!TryParseIntegerText(Value, Number)) {
    return ReportInvalidArguments("xtDecimalToBin", ResultVar);
  }
  SetHostVariable(ResultVar, IntToBinText(Number));
  return true;
}

}  // namespace xt
