#include "UActions.h"
#include "UDateUtilities.h"

namespace xt {

bool EncodeDateActionExec(PChar Year, PChar Month, PChar Day, PChar ResultVar) {
  return GuardDateAction(ResultVar, [&] {
    int32_t Y = 0, M = 0, D = 0;
    if (!TryParseIntegerText(Year, Y) || !TryParseIntegerText(Month, M) ||
        !TryParseIntegerText(Day, D))
      return DateArgumentsFailure("xtEncodeDate", ResultVar);
    if (!IsValidDate(Y, M, D)) {
      SetLastErrorText(SInvalidDateArguments);
      SetHostVariable(ResultVar, SFalse);
      return false;
    }
    SetHostVariable(ResultVar, WriteDateText(TDate{Y, M, D}));
    return true;
  });
}

}  // namespace xt
