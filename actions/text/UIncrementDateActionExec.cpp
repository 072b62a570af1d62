#include <string_view>

#include "UActions.h"
#include "UDateUtilities.h"

namespace xt {

namespace {

// The unit words, matched exactly (letter case included).
bool IsDateUnitName(std::string_view Unit) {
  return Unit == "days" || Unit == "weeks" || Unit == "months" ||
         Unit == "years";
}

}  // namespace

bool IncrementDateActionExec(PChar DateText, PChar Unit, PChar Amount,
                             PChar ResultVar) {
  return GuardDateAction(ResultVar, [&] {
    TDate Date;
    int32_t Count = 0;
    if (!ReadDateText(DateText, Date) || !TryParseIntegerText(Amount, Count) ||
        !IsDateUnitName(Unit))
      return ReportInvalidArguments("xtIncrementDate", ResultVar);
    const std::string_view Word = Unit;
    TDate Moved;
    bool InRange = false;
    if (Word == "days") InRange = AddDays(Date, Count, Moved);
    else if (Word == "weeks") InRange = AddDays(Date, int64_t{Count} * 7, Moved);
    else if (Word == "months") InRange = AddMonths(Date, Count, Moved);
    else InRange = AddMonths(Date, int64_t{Count} * 12, Moved);
    if (!InRange) return ReportInvalidArguments("xtIncrementDate", ResultVar);
    SetHostVariable(ResultVar, WriteDateText(Moved));
    return true;
  });
}

}  // namespace xt
