/*
 * Stores the distance in days between two date texts, whichever comes first: 1 and 31 January of
 * one year give 30, equal dates 0.
 */
#include <cstdlib>

#include "UActions.h"
#include "UDateUtilities.h"

namespace xt {

bool DaysBetweenActionExec(PChar FirstDate, PChar SecondDate, PChar ResultVar) {
  return GuardDateAction(ResultVar, [&] {
    TDate First, Second;
    if (!ReadDateText(FirstDate, First) || !ReadDateText(SecondDate, Second))
      return ReportInvalidArguments("xtDaysBetween", ResultVar);
    SetHostVariable(ResultVar,
                    std::to_string(std::abs(DayNumber(Second) - DayNumber(First))));
    return true;
  });
}

}  // namespace xt
