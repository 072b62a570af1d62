// xtErrorMessage: the system's message text for an error code.
#include "UActions.h"
#include "UUtilities.h"

namespace xt {

bool ErrorMessageActionExec(PChar Code, PChar ResultVar) {
  int32_t Value = 0;
  if (!TryParseIntegerText(Code, Value)) return ReportInvalidArguments("xtErrorMessage", ResultVar);
  SetHostVariable(ResultVar, SystemErrorText(static_cast<uint32_t>(Value)));
  return true;
}

}  // namespace xt
