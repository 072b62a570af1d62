#include <new>

#include "UActions.h"
#include "UConversions.h"
#include "UUtilities.h"

namespace xt {

bool DecimalToRomanActionExec(PChar Value, PChar ResultVar) {
  int32_t Number;
  if (!TryParseIntegerText(Value, Number)) {
    return ReportInvalidArguments("xtDecimalToRoman", ResultVar);
  }
  // One "M" per thousand: the largest values make a text of megabytes.
  std::string Roman;
  try {
    Roman = IntToRoman(Number);
  } catch (const std::bad_alloc&) {
    return ReportFailure(ResultVar, "Out of memory");
  }
  SetHostVariable(ResultVar, Roman);
  return true;
}

}  // namespace xt
