#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// The pass count is a byte: a text that is no number gives 1, and only the
// low 8 bits count (256 is 0, -1 is 255).
bool WipeFileActionExec(PChar FileName, PChar Passes, PChar ResultVar) {
  if (!FileExists(FileName)) return ReportFailure(ResultVar, FileNotExistsText(FileName));
  const uint8_t PassCount = static_cast<uint8_t>(IntegerTextOr(Passes, 1) & 0xFF);
  if (const uint32_t Error = WipeFile(FileName, PassCount))
    return ReportFailure(ResultVar, CannotOpenFileText(FileName, Error));
  return ReportSuccess(ResultVar);
}

}  // namespace xt
