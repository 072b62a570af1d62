#include "UActions.h"
#include "UDateUtilities.h"

namespace xt {

bool IsValidTimeActionExec(PChar Hour, PChar Minute, PChar Second,
                           PChar ResultVar) {
  return GuardDateAction(ResultVar, [&] {
    int32_t H = 0, M = 0, S = 0;
    if (!TryParseIntegerText(Hour, H) || !TryParseIntegerText(Minute, M) ||
        !TryParseIntegerText(Second, S))
      return ReportInvalidArguments("xtIsValidTime", ResultVar);
    SetHostVariable(ResultVar, BoolText(IsValidTime(H, M, S)));
    return true;
  });
}

}  // namespace xt
