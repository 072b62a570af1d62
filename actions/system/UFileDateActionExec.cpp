#include <windows.h>

#include "UActions.h"
#include "UDateTimeFormat.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

namespace {

// A stamp in local time (the zone's present offset, whatever its date); the
// zero value when it cannot be turned into calendar fields.
TDateTime LocalDateTime(const FILETIME& Stamp) {
  TDateTime Value;
  FILETIME Local;
  SYSTEMTIME Fields;
  if (FileTimeToLocalFileTime(&Stamp, &Local) && FileTimeToSystemTime(&Local, &Fields)) {
    Value.Date = {Fields.wYear, Fields.wMonth, Fields.wDay};
    Value.Hour = Fields.wHour;
    Value.Minute = Fields.wMinute;
    Value.Second = Fields.wSecond;
    Value.Millisecond = Fields.wMilliseconds;
  }
  return Value;
}

}  // namespace

// The creation, last write and last access times of a file. False when it
// cannot be opened for reading or its times cannot be read.
bool GetFileDates(const std::string& FileName, TDateTime& Created,
                  TDateTime& Modified, TDateTime& Accessed) {
  Created = Modified = Accessed = TDateTime{};
  FILETIME Creation, Access, Write;
  {
    THandle File(CreateFileA(FileName.c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!File || !GetFileTime(File.Get(), &Creation, &Access, &Write)) return false;
  }
  Created = LocalDateTime(Creation);
  Modified = LocalDateTime(Write);
  Accessed = LocalDateTime(Access);
  return true;
}

// Writes the three stamps into the numbered variables 0 (created), 1
// (modified) and 2 (accessed); the result variable itself only on failure.
bool FileDateActionExec(PChar FileName, PChar Format, PChar ResultVar) {
  if (!FileExists(FileName)) return ReportInvalidArguments("xtFileDate", ResultVar);
  TDateTime Stamps[3];
  if (!GetFileDates(FileName, Stamps[0], Stamps[1], Stamps[2])) {
    SetHostVariable(ResultVar, SFalse);
    return false;
  }
  const TDateTimeLocale Locale = UserDateTimeLocale();
  for (int32_t I = 0; I < 3; ++I)
    SetHostVariableItem(I, ResultVar, FormatDateTimeText(Format, Stamps[I], Locale));
  return true;
}

}  // namespace xt
