#include "UActions.h"
#include "UDateUtilities.h"

namespace xt {

bool WeekOfTheYearActionExec(PChar DateText, PChar ResultVar) {
  return GuardDateAction(ResultVar, [&] {
    TDate Date;
    if (!ReadDateText(DateText, Date))
      return ReportInvalidArguments("xtWeekOfTheYear", ResultVar);
    SetHostVariable(ResultVar, std::to_string(IsoWeekOfYear(Date)));
    return true;
  });
}

}  // namespace xt
