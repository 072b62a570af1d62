// xtDriveSerialNumber: the serial number the drive's storage device reports.
#include "UActions.h"
#include "UDriveInformation.h"

namespace xt {

bool DriveSerialNumberActionExec(PChar LetterText, PChar ResultVar) {
  return RunDriveIdentification("xtDriveSerialNumber", GetDriveSerialNumber, LetterText, ResultVar);
}

}  // namespace xt
