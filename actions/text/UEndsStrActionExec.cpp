#include <string_view>

#include "UActions.h"
#include "UUtilities.h"
#include "UStrResult.h"
#include "UStrRules.h"

namespace xt {

// "True" when the text ends with the piece under the user's locale, letter
// case significant. An empty piece, a piece longer than the text, or a tail
// that would start on the second byte of a double-byte character gives
// "False".
bool EndsStrActionExec(PChar Text, PChar Piece, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] {
    const std::string_view T(Text), P(Piece);
    bool Ends = false;
    if (!P.empty() && P.size() <= T.size()) {
      const size_t From = T.size() - P.size();
      Ends = !IsTrailByteAt(T, From, IsAnsiLeadByte) &&
             SameStrLocale(P, T.substr(From));
    }
    return std::string(BoolText(Ends));
  });
}

}  // namespace xt
