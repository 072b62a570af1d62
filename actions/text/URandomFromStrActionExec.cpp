#include "UActions.h"
#include "UStrResult.h"

namespace xt {

// One of the "|"-separated items, drawn with the process-wide generator
// (one step per call). Items are not trimmed and empty ones count.
bool RandomFromStrActionExec(PChar List, PChar ResultVar) {
  return WriteStrResult(ResultVar, [&] {
    TArrayStrings Items = SplitString("|", List);
    const uint32_t Index = RandomBelow(static_cast<uint32_t>(Items.size()));
    return std::move(Items[Index]);
  });
}

}  // namespace xt
