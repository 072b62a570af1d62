#include "UActions.h"
#include "UUtilities.h"
#include "UStrResult.h"
#include "UWholeSplit.h"

namespace xt {

// One of the "|"-separated items, drawn with the process-wide generator
// (one step per call). Items are not trimmed and empty ones count; a "|"
// that is the second byte of a double-byte character separates nothing.
bool RandomFromStrActionExec(PChar List, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] {
    TArrayStrings Items = SplitStringWhole("|", List, IsAnsiLeadByte);
    const uint32_t Index = RandomBelow(static_cast<uint32_t>(Items.size()));
    return std::move(Items[Index]);
  });
}

}  // namespace xt
