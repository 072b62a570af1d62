#include "UActions.h"
#include "UDateUtilities.h"

namespace xt {

namespace {

// Counts every day from Start to End (both included) under its weekday and
// writes the counts as BaseName0 (Mondays) to BaseName6 (Sundays).
void CountWeekDays(const std::string& BaseName, const TDate& Start,
                   const TDate& End) {
  const auto Counts = CountWeekdays(DayNumber(Start), DayNumber(End));
  for (int32_t I = 0; I < 7; ++I)
    SetHostVariableItem(I, BaseName, std::to_string(Counts[I]));
}

}  // namespace

bool DaysBetweenExActionExec(PChar StartDate, PChar EndDate, PChar ResultVar) {
  return GuardDateAction(ResultVar, [&] {
    TDate Start, End;
    if (!ReadDateText(StartDate, Start) || !ReadDateText(EndDate, End))
      return ReportInvalidArguments("xtDaysBetweenEx", ResultVar);
    if (DayNumber(Start) >= DayNumber(End)) {
      return ReportFailure(ResultVar, FormatText(SNowDateMustBeLess, {StartDate, EndDate}));
    }
    CountWeekDays(ResultVar, Start, End);
    return true;
  });
}

}  // namespace xt
