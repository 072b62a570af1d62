#include "UActions.h"
#include "UExtractFilters.h"

namespace xt {

std::string ExtractAlphaNum(std::string_view Text) {
  return KeepBytes(Text, [](unsigned char C) {
    return IsDigitByte(C) || IsLetterByte(C);
  });
}

bool ExtractAlphaNumActionExec(PChar Text, PChar ResultVar) {
  return WriteFiltered(ResultVar, [&] { return ExtractAlphaNum(Text); });
}

}  // namespace xt
