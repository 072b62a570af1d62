#include "UActions.h"
#include "UExtractFilters.h"
#include "UUtilities.h"

#include <exception>

namespace xt {

TCharSet CharSetOf(std::string_view Chars) {
  TCharSet Set;
  for (const char C : Chars) Set.set(static_cast<unsigned char>(C));
  return Set;
}

std::string ExtractCharsInSet(std::string_view Text, const TCharSet& Allowed) {
  std::string Result;
  if (TrimBlanks(Text).empty()) return Result;
  for (const char C : Text)
    if (Allowed.test(static_cast<unsigned char>(C))) Result.push_back(C);
  return Result;
}

bool ExtractCharsActionExec(PChar Text, PChar Allowed, PChar ResultVar) {
  // Out of memory is the only way this can fail: nothing is written then.
  try {
    SetHostVariable(ResultVar, ExtractCharsInSet(Text, CharSetOf(Allowed)));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace xt
