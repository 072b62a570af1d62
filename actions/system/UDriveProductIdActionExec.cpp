// xtDriveProductId: the product text the drive's storage device reports.
#include "UActions.h"
#include "UDriveInformation.h"

namespace xt {

bool DriveProductIdActionExec(PChar LetterText, PChar ResultVar) {
  return RunDriveIdentification("xtDriveProductId", GetDriveProductId, LetterText, ResultVar);
}

}  // namespace xt
