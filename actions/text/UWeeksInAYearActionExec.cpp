#include "UActions.h"
#include "UDateUtilities.h"

namespace xt {

bool WeeksInAYearActionExec(PChar Year, PChar ResultVar) {
  return GuardDateAction(ResultVar, [&] {
    int32_t Y = 0;
    if (!TryParseIntegerText(Year, Y) || Y < MinDateYear || Y > MaxDateYear)
      return ReportInvalidArguments("xtWeeksInAYear", ResultVar);
    SetHostVariable(ResultVar, std::to_string(WeeksInYear(Y)));
    return true;
  });
}

}  // namespace xt
