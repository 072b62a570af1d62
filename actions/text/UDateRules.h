// The calendar and the date texts of the "Date and time" actions, free of
// Windows: the regional settings they depend on (the short date pattern, the
// date separator, the current year, day and month names) come in as values,
// so every rule here can be tested directly.
//
// Calendar: the Gregorian calendar extended back to 1 January of year 1,
// years 1 to 9999. A day number counts days from 1 January of year 1 (day 0,
// a Monday).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace xt {

struct TDate {
  int32_t Year = 1;
  int32_t Month = 1;
  int32_t Day = 1;
  friend bool operator==(const TDate&, const TDate&) = default;
};

constexpr int32_t MinDateYear = 1;
constexpr int32_t MaxDateYear = 9999;

bool IsLeapYear(int32_t Year);
// 28 to 31; 0 for a month outside 1 to 12.
int32_t DaysInMonth(int32_t Year, int32_t Month);
// Year 1 to 9999, month 1 to 12, day 1 to the length of that month.
bool IsValidDate(int32_t Year, int32_t Month, int32_t Day);
// Hour 0 to 23, minute and second 0 to 59, or exactly 24:00:00.
bool IsValidTime(int32_t Hour, int32_t Minute, int32_t Second);

// Days since 1 January of year 1 (the date must be valid).
int32_t DayNumber(const TDate& Date);
// The date of a day number (0 or more; numbers past 9999 give later years).
TDate DateFromDayNumber(int32_t Number);
// The day number of 31 December 9999.
int32_t MaxDayNumber();

// 1 Monday to 7 Sunday.
int32_t WeekdayNumber(int32_t Number);
// 53 when 1 January is a Thursday, or a Wednesday in a leap year; else 52.
int32_t WeeksInYear(int32_t Year);
// The ISO 8601 week (1 to 53) that holds the date.
int32_t IsoWeekOfYear(const TDate& Date);

// The date moved by Days; false when it would leave years 1 to 9999.
bool AddDays(const TDate& Date, int64_t Days, TDate& Result);
// The date moved by calendar months, the day clamped to the target month's
// last day; false when it would leave years 1 to 9999.
bool AddMonths(const TDate& Date, int64_t Months, TDate& Result);

// How many of each weekday (index 0 Monday to 6 Sunday) lie from day number
// First to day number Last, both included (none when Last < First).
std::array<int32_t, 7> CountWeekdays(int32_t First, int32_t Last);

// What the date texts depend on.
struct TDateTextSettings {
  std::string ShortDatePattern = "M/d/yyyy";
  char Separator = '/';
  int32_t CurrentYear = 2000;
  // Names for the pattern letters ddd, dddd, MMM, MMMM (day names from
  // Monday) and g; only writing needs them.
  std::array<std::string, 7> ShortDayNames;
  std::array<std::string, 7> LongDayNames;
  std::array<std::string, 12> ShortMonthNames;
  std::array<std::string, 12> LongMonthNames;
  // Month names as they stand next to a day number (genitive forms).
  std::array<std::string, 12> GenitiveMonthNames;
  std::string EraName;
  // Tells the first byte of a double-byte character; null for single-byte.
  bool (*IsLeadByte)(unsigned char) = nullptr;
};

enum class TDateOrder { MonthDayYear, DayMonthYear, YearMonthDay };
// From the first of the letters D, Y, E or M (any case) in the pattern;
// month, day, year when there is none.
TDateOrder DateOrderOf(std::string_view Pattern,
                       bool (*IsLeadByte)(unsigned char) = nullptr);

// Reads a date text: number, separator, number, and optionally a second
// separator and a third number, with spaces before any number or separator
// and a trailing separator and spaces allowed. One- or two-digit years fall
// in the hundred years that begin 50 years before the current year; with two
// numbers the year is the current one. False unless it is a valid date.
bool ParseDateText(std::string_view Text, const TDateTextSettings& Settings,
                   TDate& Date);

// Writes the date in the short date pattern as Windows shows a short date:
// d, dd day; ddd, dddd day name; M, MM month; MMM, MMMM month name; y year
// in the century without leading zero, yy with it, yyy and longer the whole
// year (at least four digits); g, gg era; text in single quotes ('' for a
// quote) and every other character as it stands.
std::string FormatDateText(const TDate& Date,
                           const TDateTextSettings& Settings);

}  // namespace xt
