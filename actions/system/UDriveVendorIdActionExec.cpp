// xtDriveVendorId: the vendor text the drive's storage device reports.
#include "UActions.h"
#include "UDriveInformation.h"

namespace xt {

bool DriveVendorIdActionExec(PChar LetterText, PChar ResultVar) {
  return RunDriveIdentification("xtDriveVendorId", GetDriveVendorId, LetterText, ResultVar);
}

}  // namespace xt
