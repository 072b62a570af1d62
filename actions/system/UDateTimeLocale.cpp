// The user's regional settings for the date-time texts, read from Windows.
#include <windows.h>

#include <cctype>

#include "UDateTimeFormat.h"
#include "UDateUtilities.h"

#ifndef LOCALE_SSHORTTIME
#define LOCALE_SSHORTTIME 0x79
#endif

namespace xt {

namespace {

// The long time picture without its seconds and the separator before them,
// for systems that keep no short time picture.
std::string WithoutSeconds(std::string Picture) {
  const size_t Seconds = Picture.find('s');
  if (Seconds == std::string::npos) return Picture;
  size_t End = Seconds;
  while (End < Picture.size() && Picture[End] == 's') ++End;
  size_t Start = Seconds;
  while (Start > 0 && !std::isalpha(static_cast<unsigned char>(Picture[Start - 1]))) --Start;
  Picture.erase(Start, End - Start);
  return Picture;
}

}  // namespace

TDateTimeLocale UserDateTimeLocale() {
  const TDateTextSettings Names = UserDateTextSettings(true);
  TDateTimeLocale L;
  L.IsLeadByte = Names.IsLeadByte;
  const auto Picture = [&](const std::string& Text) {
    return TranslateLocalePicture(Text, L.IsLeadByte);
  };
  const std::string LongTime = UserLocaleText(LOCALE_STIMEFORMAT);
  std::string ShortTime = UserLocaleText(LOCALE_SSHORTTIME);
  if (ShortTime.empty()) ShortTime = WithoutSeconds(LongTime);
  L.ShortDateFormat = Picture(Names.ShortDatePattern);
  L.LongDateFormat = Picture(UserLocaleText(LOCALE_SLONGDATE));
  L.ShortTimeFormat = Picture(ShortTime);
  L.LongTimeFormat = Picture(LongTime);
  L.DateSeparator = UserLocaleText(LOCALE_SDATE);
  L.TimeSeparator = UserLocaleText(LOCALE_STIME);
  L.AmDesignator = UserLocaleText(LOCALE_S1159);
  L.PmDesignator = UserLocaleText(LOCALE_S2359);
  // The day names come from Monday.
  for (size_t I = 0; I < 7; ++I) {
    L.ShortDayNames[(I + 1) % 7] = Names.ShortDayNames[I];
    L.LongDayNames[(I + 1) % 7] = Names.LongDayNames[I];
  }
  L.ShortMonthNames = Names.ShortMonthNames;
  L.LongMonthNames = Names.LongMonthNames;
  L.EraName = Names.EraName;
  return L;
}

}  // namespace xt
