#include "UActions.h"
#include "UExtractFilters.h"

namespace xt {

TCharSet CharSetOf(std::string_view Chars) {
  TCharSet Set;
  for (const char C : Chars) Set.set(static_cast<unsigned char>(C));
  return Set;
}

std::string ExtractCharsInSet(std::string_view Text, const TCharSet& Allowed) {
  return KeepBytes(Text, [&](unsigned char C) { return Allowed.test(C); });
}

bool ExtractCharsActionExec(PChar Text, PChar Allowed, PChar ResultVar) {
  return WriteFiltered(ResultVar,
                       [&] { return ExtractCharsInSet(Text, CharSetOf(Allowed)); });
}

}  // namespace xt
