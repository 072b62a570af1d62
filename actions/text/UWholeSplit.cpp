#include "UWholeSplit.h"

namespace xt {

TArrayStrings SplitStringWhole(std::string_view Delimiter, std::string_view Source,
                               LeadByteTest IsLead) {
  TArrayStrings Parts;
  size_t Start = 0, At = 0;
  if (!Delimiter.empty()) {
    while (At < Source.size()) {
      if (Source.substr(At, Delimiter.size()) == Delimiter) {
        Parts.emplace_back(Source.substr(Start, At - Start));
        At += Delimiter.size();
        Start = At;
      } else {
        At += CharLengthAt(Source, At, IsLead);
      }
    }
  }
  Parts.emplace_back(Source.substr(Start));
  return Parts;
}

}  // namespace xt
