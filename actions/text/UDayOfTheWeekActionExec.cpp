/*
 * Stores the weekday of a date text, 1 for Monday to 7 for Sunday; an unreadable date reports
 * invalid arguments.
 */
#include "UActions.h"
#include "UDateUtilities.h"

namespace xt {

bool DayOfTheWeekActionExec(PChar DateText, PChar ResultVar) {
  return GuardDateAction(ResultVar, [&] {
    TDate Date;
    if (!ReadDateText(DateText, Date))
      return ReportInvalidArguments("xtDayOfTheWeek", ResultVar);
    SetHostVariable(ResultVar, std::to_string(WeekdayNumber(DayNumber(Date))));
    return true;
  });
}

}  // namespace xt
