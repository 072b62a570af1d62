/*
 * Turns dates into day numbers and back, and reads and writes date texts from settings the caller
 * hands in. Weekday, week and day-shift calculations go through the day number, while month shifts
 * use a running month index. Reading collects two or three numbers, assigns them by the order
 * found in the short date pattern, widens short years and validates the result before it touches
 * the output. Writing walks the same pattern run by run. The day-number and writing functions
 * index tables by month without checking it, so their date must already be valid.
 */
#include "UDateRules.h"

#include <cstdio>

namespace xt {

namespace {

// Row 1 is for leap years. Column 0 is filler, so months 1 to 12 index directly.
constexpr int32_t DaysBeforeMonth[2][13] = {
    {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};

// Days from 1 January of year 1 to 1 January of Year (Year >= 1).
int64_t DaysBeforeYear(int64_t Year) {
  // Only the completed years count, each with its leap day: for 2001, 2000 years give 730000 + 500
  // - 20 + 5 = 730485 days.
  const int64_t Y = Year - 1;
  return Y * 365 + Y / 4 - Y / 100 + Y / 400;
}

// Rounds towards minus infinity, where C++ division rounds towards zero: -1 by 100 gives -1, not
// 0.
int64_t FloorDiv(int64_t A, int64_t B) {
  int64_t Q = A / B;
  if ((A % B != 0) && ((A < 0) != (B < 0))) --Q;
  return Q;
}

// Without a lead-byte test in the settings, every byte is a character of its own.
bool IsLead(const TDateTextSettings& Settings, unsigned char C) {
  return Settings.IsLeadByte && Settings.IsLeadByte(C);
}

}  // namespace

bool IsLeapYear(int32_t Year) {
  return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

int32_t DaysInMonth(int32_t Year, int32_t Month) {
  static constexpr int32_t Lengths[13] = {0,  31, 28, 31, 30, 31, 30,
                                          31, 31, 30, 31, 30, 31};
  // Must come before the table lookup, which has no entry beyond 12.
  if (Month < 1 || Month > 12) return 0;
  if (Month == 2 && IsLeapYear(Year)) return 29;
  return Lengths[Month];
}

bool IsValidDate(int32_t Year, int32_t Month, int32_t Day) {
  return Year >= MinDateYear && Year <= MaxDateYear && Month >= 1 &&
         Month <= 12 && Day >= 1 && Day <= DaysInMonth(Year, Month);
}

bool IsValidTime(int32_t Hour, int32_t Minute, int32_t Second) {
  // Hour 24 is accepted only as the exact end of the day; 24:00:01 fails.
  if (Hour == 24) return Minute == 0 && Second == 0;
  return Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59 &&
         Second >= 0 && Second <= 59;
}

// The final - 1 makes 1 January of year 1 day 0. For 1 March 2000 the sum is 730119 + 60 + 1 - 1 =
// 730179.
int32_t DayNumber(const TDate& Date) {
  return static_cast<int32_t>(
      DaysBeforeYear(Date.Year) +
      DaysBeforeMonth[IsLeapYear(Date.Year) ? 1 : 0][Date.Month] + Date.Day -
      1);
}

TDate DateFromDayNumber(int32_t Number) {
  // Whole 400-year cycles (146097 days), then centuries, four-year spans and
  // years within them; the last year of a century or span absorbs its extra
  // day.
  int32_t N = Number;
  int32_t Year = 1 + 400 * (N / 146097);
  N %= 146097;
  int32_t Centuries = N / 36524;
  // Happens only on the last day of a cycle: N = 146096 divides to 4, though the cycle has
  // centuries 0 to 3. Clamping leaves 36524 days, which end up as 31 December of year 400 instead
  // of a day in year 401.
  if (Centuries == 4) Centuries = 3;
  N -= Centuries * 36524;
  int32_t Spans = N / 1461;
  N -= Spans * 1461;
  int32_t Years = N / 365;
  // The same clamp for the last day of a leap year: 31 December of year 4 has N = 1460, and 1460 /
  // 365 is 4.
  if (Years == 4) Years = 3;
  N -= Years * 365;
  Year += 100 * Centuries + 4 * Spans + Years;
  const int Leap = IsLeapYear(Year) ? 1 : 0;
  // Searches back from December for the last month that starts on or before day N. January's entry
  // is 0, so the loop stops there at the latest for any N of 0 or more.
  int32_t Month = 12;
  while (DaysBeforeMonth[Leap][Month] > N) --Month;
  return TDate{Year, Month, N - DaysBeforeMonth[Leap][Month] + 1};
}

int32_t MaxDayNumber() { return DayNumber(TDate{MaxDateYear, 12, 31}); }

// Works because day 0 is a Monday; a negative number would give a result outside 1 to 7.
int32_t WeekdayNumber(int32_t Number) { return Number % 7 + 1; }

int32_t WeeksInYear(int32_t Year) {
  // The weekday of 1 January. 2015 starts on a Thursday, and 2020 is a leap year starting on a
  // Wednesday, so both have 53 weeks.
  const int32_t First = WeekdayNumber(static_cast<int32_t>(DaysBeforeYear(Year)));
  return (First == 4 || (First == 3 && IsLeapYear(Year))) ? 53 : 52;
}

int32_t IsoWeekOfYear(const TDate& Date) {
  // The week belongs to the year that holds its Thursday.
  const int32_t Number = DayNumber(Date);
  // 1 January 2021 is a Friday (5), so its Thursday is 31 December 2020. That is 365 days into
  // 2020, and 365 / 7 + 1 makes it week 53.
  const int32_t Thursday = Number - WeekdayNumber(Number) + 4;
  const int32_t Year = DateFromDayNumber(Thursday).Year;
  return (Thursday - static_cast<int32_t>(DaysBeforeYear(Year))) / 7 + 1;
}

bool AddDays(const TDate& Date, int64_t Days, TDate& Result) {
  const int64_t Number = DayNumber(Date) + Days;
  // Checked while still 64 bits wide, before the narrowing cast. On failure Result keeps its old
  // value.
  if (Number < 0 || Number > MaxDayNumber()) return false;
  Result = DateFromDayNumber(static_cast<int32_t>(Number));
  return true;
}

bool AddMonths(const TDate& Date, int64_t Months, TDate& Result) {
  // Months counted from January of year 0, so year carries need no special case. 31 January 2023
  // plus one month gives 24277, which splits into year 2023 and month 2; the day is then cut to
  // 28.
  const int64_t Index = int64_t{Date.Year} * 12 + (Date.Month - 1) + Months;
  const int64_t Year = FloorDiv(Index, 12);
  if (Year < MinDateYear || Year > MaxDateYear) return false;
  const int32_t Month = static_cast<int32_t>(Index - Year * 12) + 1;
  const int32_t Last = DaysInMonth(static_cast<int32_t>(Year), Month);
  Result = TDate{static_cast<int32_t>(Year), Month,
                 Date.Day < Last ? Date.Day : Last};
  return true;
}

std::array<int32_t, 7> CountWeekdays(int32_t First, int32_t Last) {
  std::array<int32_t, 7> Counts{};
  if (Last < First) return Counts;
  // Widened before subtracting, since the span between two 32-bit numbers may not fit in 32 bits.
  const int64_t Total = int64_t{Last} - First + 1;
  const int32_t Whole = static_cast<int32_t>(Total / 7);
  for (auto& Count : Counts) Count = Whole;
  const int32_t Rest = static_cast<int32_t>(Total % 7);
  const int32_t Start = WeekdayNumber(First) - 1;
  // The days beyond whole weeks start at the weekday of First. Ten days from a Friday give each
  // weekday one, then Friday, Saturday and Sunday a second.
  for (int32_t I = 0; I < Rest; ++I) ++Counts[(Start + I) % 7];
  return Counts;
}

TDateOrder DateOrderOf(std::string_view Pattern,
                       bool (*IsLeadByte)(unsigned char)) {
  for (size_t I = 0; I < Pattern.size(); ++I) {
    const unsigned char C = static_cast<unsigned char>(Pattern[I]);
    if (IsLeadByte && IsLeadByte(C)) {
      ++I;  // the trail byte is part of the same character
      continue;
    }
    switch (C) {
      case 'D': case 'd': return TDateOrder::DayMonthYear;
      case 'Y': case 'y': case 'E': case 'e': return TDateOrder::YearMonthDay;
      case 'M': case 'm': return TDateOrder::MonthDayYear;
      default: break;
    }
  }
  return TDateOrder::MonthDayYear;
}

namespace {

// A run of decimal digits: its value (capped well above any valid part, so a
// long run cannot overflow) and how many digits it had.
struct TNumber {
  int32_t Value = 0;
  // Kept apart from the value because leading zeros matter for years: 05 is a short year, 0005 is
  // year 5.
  size_t Digits = 0;
};

// A cursor over the text that moves only forward. A failed call may already have skipped spaces,
// so a caller cannot count on the position being unchanged. It holds a view, so the text must
// outlive the scanner.
class TDateScanner {
 public:
  TDateScanner(std::string_view Text, char Separator)
      : Text(Text), Separator(Separator) {}

  // Spaces; true when at least one was skipped.
  bool SkipSpaces() {
    const size_t Start = Pos;
    while (Pos < Text.size() && Text[Pos] == ' ') ++Pos;
    return Pos > Start;
  }
  bool AtEnd() const { return Pos >= Text.size(); }
  bool AtDigit() const {
    return Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9';
  }
  // Spaces, then the separator.
  bool Separated() {
    const bool Spaces = SkipSpaces();
    if (Separator == ' ') return Spaces;  // the last space is the separator
    if (Pos < Text.size() && Text[Pos] == Separator) {
      ++Pos;
      return true;
    }
    return false;
  }
  // Spaces, then a number.
  bool Number(TNumber& Out) {
    SkipSpaces();
    if (!AtDigit()) return false;
    Out = TNumber{};
    while (AtDigit()) {
      // Growth stops at 100000 or more, so the value never exceeds 999999. That is still beyond
      // year 9999, so validation rejects it, while Digits goes on counting.
      if (Out.Value < 100000) Out.Value = Out.Value * 10 + (Text[Pos] - '0');
      ++Out.Digits;
      ++Pos;
    }
    return true;
  }

 private:
  std::string_view Text;
  char Separator;
  size_t Pos = 0;
};

// With 2024 as the current year the window starts at 1974. 80 becomes 1980, while 30 first becomes
// 1930, lies before the window and moves to 2030. Years written with three or more digits stay as
// they are.
int32_t WindowedYear(const TNumber& Year, int32_t CurrentYear) {
  if (Year.Digits > 2) return Year.Value;
  const int64_t Base = int64_t{CurrentYear} - 50;
  int64_t Result = Year.Value + FloorDiv(Base, 100) * 100;
  if (Result < Base) Result += 100;
  // 0 is below the first valid year, so the later date check rejects it.
  if (Result < INT32_MIN || Result > INT32_MAX) return 0;
  return static_cast<int32_t>(Result);
}

}  // namespace

bool ParseDateText(std::string_view Text, const TDateTextSettings& Settings,
                   TDate& Date) {
  TDateScanner Scan(Text, Settings.Separator);
  TNumber Parts[3];
  int Count = 0;
  // The order of these calls matters: each one continues where the previous one stopped, and the
  // first failure ends the chain.
  if (!Scan.Number(Parts[0]) || !Scan.Separated() || !Scan.Number(Parts[1]))
    return false;
  Count = 2;
  // What may follow the second number: the end, or a separator and then
  // either the end or the third number.
  if (Scan.SkipSpaces(), !Scan.AtEnd()) {
    if (Settings.Separator == ' ') {
      // The spaces just skipped were the separator.
    } else if (!Scan.Separated()) {
      return false;
    }
    Scan.SkipSpaces();
    // A text such as 3/4/ ends here with Count still 2, so the trailing separator is accepted and
    // the current year applies.
    if (!Scan.AtEnd()) {
      if (!Scan.Number(Parts[2])) return false;
      Count = 3;
      Scan.SkipSpaces();
      if (!Scan.AtEnd()) {
        // One more separator may follow the third number, as in 1/2/2024/, but nothing except
        // spaces after it.
        if (Settings.Separator != ' ' && !Scan.Separated()) return false;
        Scan.SkipSpaces();
        if (!Scan.AtEnd()) return false;
      }
    }
  }

  const TDateOrder Order =
      DateOrderOf(Settings.ShortDatePattern, Settings.IsLeadByte);
  TDate Result;
  if (Count == 3) {
    // Held as TNumber rather than a plain value because WindowedYear needs the digit count.
    TNumber Year;
    switch (Order) {
      case TDateOrder::DayMonthYear:
        Result.Day = Parts[0].Value, Result.Month = Parts[1].Value, Year = Parts[2];
        break;
      case TDateOrder::YearMonthDay:
        Year = Parts[0], Result.Month = Parts[1].Value, Result.Day = Parts[2].Value;
        break;
      case TDateOrder::MonthDayYear:
        Result.Month = Parts[0].Value, Result.Day = Parts[1].Value, Year = Parts[2];
        break;
    }
    Result.Year = WindowedYear(Year, Settings.CurrentYear);
  } else {
    Result.Year = Settings.CurrentYear;
    // With no year in the text, a year-first pattern also reads as month, then day.
    if (Order == TDateOrder::DayMonthYear)
      Result.Day = Parts[0].Value, Result.Month = Parts[1].Value;
    else
      Result.Month = Parts[0].Value, Result.Day = Parts[1].Value;
  }
  // Parts may hold any scanned value up to this point. Date is assigned only after the check, so a
  // failed read leaves it alone.
  if (!IsValidDate(Result.Year, Result.Month, Result.Day)) return false;
  Date = Result;
  return true;
}

namespace {

// Pads with zeros up to Width but never cuts a longer number: 7 with width 2 gives 07. The buffer
// holds any 32-bit value at the widths 1, 2 and 4 used here.
void AppendNumber(std::string& Out, int32_t Value, int Width) {
  char Buffer[16];
  std::snprintf(Buffer, sizeof Buffer, "%0*d", Width, static_cast<int>(Value));
  Out += Buffer;
}

// True when the pattern writes the day as a number (d or dd outside quotes),
// which makes a month name take its genitive form.
bool HasDayNumber(std::string_view Pattern, const TDateTextSettings& Settings) {
  bool Quoted = false;
  for (size_t I = 0; I < Pattern.size();) {
    const unsigned char C = static_cast<unsigned char>(Pattern[I]);
    if (IsLead(Settings, C)) {
      I += 2;
      continue;
    }
    // A doubled quote toggles twice and so leaves the state as it was.
    if (C == '\'') {
      Quoted = !Quoted;
      ++I;
      continue;
    }
    size_t Run = 1;
    while (I + Run < Pattern.size() && Pattern[I + Run] == Pattern[I]) ++Run;
    // Runs of three or more are day names and do not count as a day number.
    if (!Quoted && C == 'd' && Run <= 2) return true;
    I += Run;
  }
  return false;
}

}  // namespace

std::string FormatDateText(const TDate& Date,
                           const TDateTextSettings& Settings) {
  const std::string_view Pattern = Settings.ShortDatePattern;
  // Zero-based, to match the day name arrays that start at Monday.
  const int32_t Weekday = WeekdayNumber(DayNumber(Date)) - 1;
  const size_t MonthIndex = static_cast<size_t>(Date.Month - 1);
  std::string Out;
  for (size_t I = 0; I < Pattern.size();) {
    const char C = Pattern[I];
    if (IsLead(Settings, static_cast<unsigned char>(C))) {
      // Copies both bytes together, so a trail byte that looks like a pattern letter or a quote is
      // not taken for one. substr stops at the end if the trail byte is absent.
      Out.append(Pattern.substr(I, 2));
      I += 2;
      continue;
    }
    if (C == '\'') {
      // Quoted text up to the closing quote; two quotes stand for one.
      ++I;
      // Without a closing quote, the rest of the pattern is copied as text.
      while (I < Pattern.size()) {
        if (IsLead(Settings, static_cast<unsigned char>(Pattern[I]))) {
          Out.append(Pattern.substr(I, 2));
          I += 2;
        } else if (Pattern[I] == '\'') {
          if (I + 1 < Pattern.size() && Pattern[I + 1] == '\'') {
            Out.push_back('\'');
            I += 2;
          } else {
            ++I;
            break;
          }
        } else {
          Out.push_back(Pattern[I++]);
        }
      }
      continue;
    }
    size_t Run = 1;
    while (I + Run < Pattern.size() && Pattern[I + Run] == C) ++Run;
    switch (C) {
      case 'd':
        if (Run == 1) AppendNumber(Out, Date.Day, 1);
        else if (Run == 2) AppendNumber(Out, Date.Day, 2);
        else if (Run == 3) Out += Settings.ShortDayNames[Weekday];
        else Out += Settings.LongDayNames[Weekday];
        break;
      // Four or more letters choose between two full names: d MMMM takes the genitive name, MMMM
      // yyyy the plain one. An empty genitive entry falls back to the plain name.
      case 'M':
        if (Run == 1) AppendNumber(Out, Date.Month, 1);
        else if (Run == 2) AppendNumber(Out, Date.Month, 2);
        else if (Run == 3) Out += Settings.ShortMonthNames[MonthIndex];
        else if (HasDayNumber(Pattern, Settings) &&
                 !Settings.GenitiveMonthNames[MonthIndex].empty())
          Out += Settings.GenitiveMonthNames[MonthIndex];
        else Out += Settings.LongMonthNames[MonthIndex];
        break;
      case 'y':
        // For 2005, y writes 5, yy writes 05 and longer runs write 2005.
        if (Run == 1) AppendNumber(Out, Date.Year % 100, 1);
        else if (Run == 2) AppendNumber(Out, Date.Year % 100, 2);
        else AppendNumber(Out, Date.Year, 4);
        break;
      case 'g':
        Out += Settings.EraName;
        break;
      default:
        // Separators reach the output here, from the pattern itself; Settings.Separator is used
        // only for reading.
        Out.append(Run, C);
        break;
    }
    I += Run;
  }
  return Out;
}

}  // namespace xt
