// Date-time texts written from a format text, specifier by specifier, with
// the names, formats and separators of the user's regional settings. The
// writer is free of Windows: the settings come in as values, read from the
// system by UserDateTimeLocale.
//
// Specifiers (letters in either case; a run of one letter counts as one):
//   c            short date, then a blank and the long time unless the time
//                of day (milliseconds aside) is 00:00:00
//   d dd ddd dddd ddddd dddddd+
//                day, two-digit day, short and long weekday name, short and
//                long date
//   m mm mmm mmmm+
//                month, two-digit month, short and long month name; m and mm
//                are the minute when the last letter before was h
//   y yy / yyy+  two-digit year / four-digit year
//   e ee / eee+  era year: one or two digits, two digits / four digits
//   g gg+        era name
//   h hh+  n nn+  s ss+  z zz zzz+
//                hour, minute, second, milliseconds (at least 1, 2, 3 digits)
//   t / tt+      short / long time
//   am/pm a/p    the format's own letters for before and after noon
//   ampm         the locale's designators
//   aaa aaaa     short and long weekday name
//   /  :         the locale's date and time separators
//   "..." '...'  the quoted text itself
// An hour is on the twelve-hour clock when am/pm, a/p or ampm (outside
// quotes) follows it before the next h, or was written earlier. The formats
// that c, ddddd, dddddd, t and tt bring in are read the same way, but inside
// them those five write nothing. An empty format is read as c; the text is
// cut at 256 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "UDateRules.h"

namespace xt {

// A date with a time of day; the zero value is 30 December 1899, 00:00.
struct TDateTime {
  TDate Date{1899, 12, 30};
  int32_t Hour = 0;
  int32_t Minute = 0;
  int32_t Second = 0;
  int32_t Millisecond = 0;
};

// What the date-time texts draw on. The four formats are in the format
// language above (UserDateTimeLocale translates Windows' pictures).
struct TDateTimeLocale {
  std::string ShortDateFormat = "m/d/yyyy";
  std::string LongDateFormat = "dddd, mmmm d, yyyy";
  std::string ShortTimeFormat = "h:nn ampm";
  std::string LongTimeFormat = "h:nn:ss ampm";
  std::string DateSeparator = "/";
  std::string TimeSeparator = ":";
  std::string AmDesignator = "AM";
  std::string PmDesignator = "PM";
  // From Sunday.
  std::array<std::string, 7> ShortDayNames;
  std::array<std::string, 7> LongDayNames;
  std::array<std::string, 12> ShortMonthNames;
  std::array<std::string, 12> LongMonthNames;
  std::string EraName;
  // Tells the first byte of a double-byte character; null for single-byte.
  bool (*IsLeadByte)(unsigned char) = nullptr;
};

constexpr size_t MaxDateTimeText = 256;

std::string FormatDateTimeText(std::string_view Format, const TDateTime& Value,
                               const TDateTimeLocale& Locale);

// A Windows date or time picture (d, M, y, g, h, H, m, s, t, quoted text)
// in the format language: every other character stands as it is.
std::string TranslateLocalePicture(std::string_view Picture,
                                   bool (*IsLeadByte)(unsigned char) = nullptr);

// The user's regional settings, read from Windows at each call.
TDateTimeLocale UserDateTimeLocale();

}  // namespace xt
