#include "UActions.h"
#include "UDateUtilities.h"

namespace xt {

bool IsValidDateActionExec(PChar Year, PChar Month, PChar Day,
                           PChar ResultVar) {
  return GuardDateAction(ResultVar, [&] {
    int32_t Y = 0, M = 0, D = 0;
    if (!TryParseIntegerText(Year, Y) || !TryParseIntegerText(Month, M) ||
        !TryParseIntegerText(Day, D))
      return ReportInvalidArguments("xtIsValidDate", ResultVar);
    SetHostVariable(ResultVar, BoolText(IsValidDate(Y, M, D)));
    return true;
  });
}

}  // namespace xt
