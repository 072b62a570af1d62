#include "UActions.h"
#include "UExtractFilters.h"
#include "UUtilities.h"

#include <exception>

namespace xt {

std::string ExtractNumbers(std::string_view Text) {
  std::string Result;
  if (TrimBlanks(Text).empty()) return Result;
  for (const char C : Text)
    if (C >= '0' && C <= '9') Result.push_back(C);
  return Result;
}

bool ExtractNumberActionExec(PChar Text, PChar ResultVar) {
  // Out of memory is the only way this can fail: nothing is written then.
  try {
    SetHostVariable(ResultVar, ExtractNumbers(Text));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace xt
