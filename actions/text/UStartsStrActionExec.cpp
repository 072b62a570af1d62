#include <algorithm>
#include <string_view>

#include "UActions.h"
#include "UUtilities.h"
#include "UStrResult.h"

namespace xt {

// "True" when the text begins with the piece under the user's locale, letter
// case significant. The piece is compared with as many bytes of the text as
// it has; an empty piece always matches.
bool StartsStrActionExec(PChar Text, PChar Piece, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] {
    const std::string_view T(Text), P(Piece);
    const bool Starts =
        P.empty() || SameStrLocale(P, T.substr(0, std::min(P.size(), T.size())));
    return std::string(BoolText(Starts));
  });
}

}  // namespace xt
