#include <string_view>

#include "UActions.h"
#include "UUtilities.h"
#include "UStrResult.h"
#include "UStrRules.h"

namespace xt {

// The content of a quoted text, doubled quotes made single. The quote is the
// second parameter when it is exactly one byte; any other second parameter
// leaves the text unchanged.
bool DequotedStrActionExec(PChar Text, PChar Quote, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] {
    const std::string_view Q(Quote);
    if (Q.size() != 1) return std::string(Text);
    return UnquoteText(Text, Q[0], IsAnsiLeadByte);
  });
}

}  // namespace xt
