#include <cstdlib>

#include "UActions.h"
#include "UDateUtilities.h"

namespace xt {

bool WeeksBetweenActionExec(PChar FirstDate, PChar SecondDate,
                            PChar ResultVar) {
  return GuardDateAction(ResultVar, [&] {
    TDate First, Second;
    if (!ReadDateText(FirstDate, First) || !ReadDateText(SecondDate, Second))
      return ReportInvalidArguments("xtWeeksBetween", ResultVar);
    const int32_t Days = std::abs(DayNumber(Second) - DayNumber(First));
    SetHostVariable(ResultVar, std::to_string(Days / 7));
    return true;
  });
}

}  // namespace xt
