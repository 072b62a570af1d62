#include "UActions.h"
#include "UExtractFilters.h"

namespace xt {

std::string ExtractNumbers(std::string_view Text) {
  return KeepBytes(Text, IsDigitByte);
}

bool ExtractNumberActionExec(PChar Text, PChar ResultVar) {
  return WriteFiltered(ResultVar, [&] { return ExtractNumbers(Text); });
}

}  // namespace xt
