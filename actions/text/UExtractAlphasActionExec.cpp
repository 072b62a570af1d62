#include "UActions.h"
#include "UExtractFilters.h"
#include "UUtilities.h"

#include <exception>

namespace xt {

std::string ExtractAlphas(std::string_view Text) {
  std::string Result;
  if (TrimBlanks(Text).empty()) return Result;
  for (const char C : Text)
    if ((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z')) Result.push_back(C);
  return Result;
}

bool ExtractAlphasActionExec(PChar Text, PChar ResultVar) {
  // Out of memory is the only way this can fail: nothing is written then.
  try {
    SetHostVariable(ResultVar, ExtractAlphas(Text));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace xt
