/*
 * Writes an integer as hexadecimal digits, -1 as FFFFFFFF; text that does not parse reports
 * invalid arguments.
 */
#include "UActions.h"
#include "UConversions.h"
#include "UUtilities.h"

namespace xt {

bool DecimalToHexActionExec(PChar Value, PChar ResultVar) {
  int32_t Number;
  if (!TryParseIntegerText(Value, Number)) {
    return ReportInvalidArguments("xtDecimalToHex", ResultVar);
  }
  SetHostVariable(ResultVar, IntToHexText(Number));
  return true;
}

}  // namespace xt
