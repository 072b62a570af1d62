#include <string>

#include "UActions.h"
#include "UStrResult.h"
#include "UStrRules.h"

namespace xt {

namespace {

// The longest text a host variable can hold: its length is a signed 32-bit
// number. A longer result cannot be handed over and gives the empty text.
constexpr size_t kLongestHostText = 2147483647;

}  // namespace

// Count copies of the text; a count that is not a number counts as 0. A
// count of 0 or below, an empty text, a result longer than a host text can
// be, or one that memory cannot hold, gives the empty text.
bool DupeStrActionExec(PChar Text, PChar Count, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] {
    std::string Result;
    RepeatText(Text, IntegerTextOr(Count, 0), kLongestHostText, Result);
    return Result;
  });
}

}  // namespace xt
