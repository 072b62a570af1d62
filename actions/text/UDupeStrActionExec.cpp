#include <string>

#include "UActions.h"
#include "UStrResult.h"
#include "UStrRules.h"

namespace xt {

namespace {

// The longest text the action builds: 64 MiB. The host keeps its own copy
// of every variable in a 32-bit process, so a far longer text would only
// exhaust its memory; past this size the result is the empty text.
constexpr size_t kLongestDupeText = size_t{64} << 20;

}  // namespace

// Count copies of the text; a count that is not a number counts as 0. A
// count of 0 or below, an empty text, or a result longer than the limit (or
// than memory allows) gives the empty text.
bool DupeStrActionExec(PChar Text, PChar Count, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] {
    std::string Result;
    RepeatText(Text, IntegerTextOr(Count, 0), kLongestDupeText, Result);
    return Result;
  });
}

}  // namespace xt
