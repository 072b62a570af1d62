// xtSystemDrives: the root folders of the drives of one type, or of all.
#include "USystemDrivesActionExec.h"

#include <windows.h>

#include <string>

#include "UActions.h"
#include "UDriveTypeActionExec.h"
#include "UUtilities.h"

namespace xt {

uint8_t DriveTypeFromName(std::string_view Word) {
  for (const uint8_t Code : {2, 3, 4, 5, 6, 0})
    if (Word == DriveTypeToName(Code)) return Code;
  return kNoDriveType;
}

bool SystemDrivesActionExec(PChar Word, PChar BaseName, PChar CountVar) {
  const bool All = std::string_view(Word) == "DRIVE_ALL";
  const uint8_t Kind = DriveTypeFromName(Word);
  if (!All && Kind == kNoDriveType) {
    SetLastErrorText(InvalidArgumentsText("xtSystemDrives"));
    return false;
  }
  int32_t Kept = 0;
  for (char Letter = 'A'; Letter <= 'Z'; ++Letter) {
    const std::string Root = DriveRootText(Letter);
    const UINT Type = GetDriveTypeA(Root.c_str());
    if (Type == DRIVE_NO_ROOT_DIR || (!All && Type != Kind)) continue;
    SetHostVariableItem(Kept++, BaseName, Root);
  }
  if (Kept > 0) SetHostVariable(CountVar, std::to_string(Kept - 1));
  return true;
}

}  // namespace xt
