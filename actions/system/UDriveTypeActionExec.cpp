// xtDriveType: the type of a drive, as its word.
#include "UDriveTypeActionExec.h"

#include <windows.h>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

std::string DriveTypeToName(uint8_t Code) {
  static const char* const Words[] = {"DRIVE_UNKNOWN", "DRIVE_NO_ROOT_DIR", "DRIVE_REMOVABLE",
                                      "DRIVE_FIXED",   "DRIVE_REMOTE",      "DRIVE_CDROM",
                                      "DRIVE_RAMDISK"};
  return Code < std::size(Words) ? Words[Code] : "";
}

bool DriveTypeActionExec(PChar LetterText, PChar ResultVar) {
  char Letter = 0;
  if (!ReadDriveLetter(LetterText, Letter)) return ReportInvalidArguments("xtDriveType", ResultVar);
  const UINT Type = GetDriveTypeA(DriveRootText(Letter).c_str());
  SetHostVariable(ResultVar, DriveTypeToName(static_cast<uint8_t>(Type)));
  return true;
}

}  // namespace xt
