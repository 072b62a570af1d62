/*
 * Collects the user's regional settings from Windows and passes them to the date rules, which make
 * no system calls themselves. Reading and writing each fetch the settings anew, so a changed
 * locale or year counts from the next call. Only writing asks for the names, which spares reading
 * dozens of locale queries.
 */
#include "UDateUtilities.h"

#include <windows.h>

#ifndef LOCALE_RETURN_GENITIVE_NAMES
#define LOCALE_RETURN_GENITIVE_NAMES 0x10000000
#endif

namespace xt {

std::string UserLocaleText(uint32_t Type) {
  const LCTYPE Query = Type | LOCALE_USE_CP_ACP;
  // A size of 0 asks only for the length needed, which includes the closing null; the resize below
  // drops that null again.
  const int Size = GetLocaleInfoA(LOCALE_USER_DEFAULT, Query, nullptr, 0);
  if (Size <= 0) return {};
  std::string Text(static_cast<size_t>(Size), '\0');
  const int Got = GetLocaleInfoA(LOCALE_USER_DEFAULT, Query, Text.data(), Size);
  Text.resize(Got > 0 ? static_cast<size_t>(Got - 1) : 0);
  return Text;
}

namespace {

std::string EraText() {
  char Buffer[80] = "";
  CALID Calendar = CAL_GREGORIAN;
  DWORD Value = 0;
  // With LOCALE_RETURN_NUMBER the value arrives as a DWORD in the buffer, whose size is still
  // given in characters. If the query fails, the Gregorian calendar stays.
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT,
                     LOCALE_ICALENDARTYPE | LOCALE_RETURN_NUMBER,
                     reinterpret_cast<LPSTR>(&Value), sizeof Value / sizeof(char)) > 0 &&
      Value != 0)
    Calendar = Value;
  if (GetCalendarInfoA(LOCALE_USER_DEFAULT, Calendar,
                       CAL_SERASTRING | CAL_USE_CP_ACP, Buffer, sizeof Buffer,
                       nullptr) <= 0)
    return {};
  return Buffer;
}

}  // namespace

TDateTextSettings UserDateTextSettings(bool WithNames) {
  TDateTextSettings Settings;
  Settings.ShortDatePattern = UserLocaleText(LOCALE_SSHORTDATE);
  const std::string Separator = UserLocaleText(LOCALE_SDATE);
  Settings.Separator = Separator.empty() ? '/' : Separator[0];
  SYSTEMTIME Now{};
  GetLocalTime(&Now);
  Settings.CurrentYear = Now.wYear;
  Settings.IsLeadByte = IsAnsiLeadByte;
  if (WithNames) {
    for (int I = 0; I < 7; ++I) {
      // The Windows constants run consecutively from Monday, so index 0 matches the arrays' order.
      Settings.LongDayNames[I] = UserLocaleText(LOCALE_SDAYNAME1 + I);
      Settings.ShortDayNames[I] = UserLocaleText(LOCALE_SABBREVDAYNAME1 + I);
    }
    for (int I = 0; I < 12; ++I) {
      Settings.LongMonthNames[I] = UserLocaleText(LOCALE_SMONTHNAME1 + I);
      Settings.ShortMonthNames[I] = UserLocaleText(LOCALE_SABBREVMONTHNAME1 + I);
      Settings.GenitiveMonthNames[I] =
          UserLocaleText((LOCALE_SMONTHNAME1 + I) | LOCALE_RETURN_GENITIVE_NAMES);
    }
    Settings.EraName = EraText();
  }
  return Settings;
}

bool ReadDateText(const std::string& Text, TDate& Date) {
  return ParseDateText(Text, UserDateTextSettings(false), Date);
}

std::string WriteDateText(const TDate& Date) {
  return FormatDateText(Date, UserDateTextSettings(true));
}

}  // namespace xt
