/*
 * Splits a date text into year, month and day variables and then reports success. The parts are
 * written only once the whole date is accepted.
 */
#include "UActions.h"
#include "UDateUtilities.h"

namespace xt {

bool DecodeDateActionExec(PChar DateText, PChar YearVar, PChar MonthVar,
                          PChar DayVar, PChar ResultVar) {
  return GuardDateAction(ResultVar, [&] {
    TDate Date;
    if (!ReadDateText(DateText, Date))
      return ReportInvalidArguments("xtDecodeDate", ResultVar);
    SetHostVariable(YearVar, std::to_string(Date.Year));
    SetHostVariable(MonthVar, std::to_string(Date.Month));
    SetHostVariable(DayVar, std::to_string(Date.Day));
    return ReportSuccess(ResultVar);
  });
}

}  // namespace xt
