/*
 * Turns binary text into signed decimal text; 101 gives 5.
 */
#include "UActions.h"
#include "UConversions.h"
#include "UUtilities.h"

namespace xt {

bool BinToDecimalActionExec(PChar Text, PChar ResultVar) {
  SetHostVariable(ResultVar, std::to_string(BinTextToInt(Text)));
  return true;
}

}  // namespace xt
