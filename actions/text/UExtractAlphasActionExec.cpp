#include "UActions.h"
#include "UExtractFilters.h"

namespace xt {

std::string ExtractAlphas(std::string_view Text) {
  return KeepBytes(Text, IsLetterByte);
}

bool ExtractAlphasActionExec(PChar Text, PChar ResultVar) {
  return WriteFiltered(ResultVar, [&] { return ExtractAlphas(Text); });
}

}  // namespace xt
