// The calendar and the date-text rules, called directly: checked against
// independent reference formulas over the whole range of years where that is
// cheap, and against tables of cases for the readers and writers.
#include <gtest/gtest.h>

#include <vector>

#include "UDateRules.h"

namespace {

using xt::TDate;
using xt::TDateOrder;
using xt::TDateTextSettings;

// Reference calendar formulas, written independently of the code under test.
bool RefLeap(int Y) { return Y % 400 == 0 || (Y % 4 == 0 && Y % 100 != 0); }
// M counts from 1, so the table is read at M - 1. The table holds February as 28 and the leap year
// test comes first: 2024-2 gives 29, 1900-2 gives 28.
int RefMonthLength(int Y, int M) {
  static const int L[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return M == 2 && RefLeap(Y) ? 29 : L[M - 1];
}
// Sakamoto's method, turned into 1 Monday to 7 Sunday.
int RefWeekday(int Y, int M, int D) {
  static const int T[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February are counted with the year before, so a leap day in Y only shifts the
  // weekdays from March on.
  if (M < 3) Y -= 1;
  const int Sunday0 = (Y + Y / 4 - Y / 100 + Y / 400 + T[M - 1] + D) % 7;
  // Moves Sunday from 0 to 7 and leaves the other days as they are. 2 March 2024: (2024 + 506 - 20
  // + 5 + 2 + 2) % 7 = 6, then (6 + 6) % 7 + 1 = 6, Saturday.
  return (Sunday0 + 6) % 7 + 1;
}
// Weekday of 31 December (0 Sunday); 53 weeks when it is a Thursday, or the
// year before ended on a Wednesday.
int RefP(int Y) { return (Y + Y / 4 - Y / 100 + Y / 400) % 7; }
// 2020: RefP is 2510 % 7 = 4, so 53 weeks. 2021: RefP is 5 and the year before gave 4, not 3, so
// 52.
int RefWeeksInYear(int Y) { return RefP(Y) == 4 || RefP(Y - 1) == 3 ? 53 : 52; }
int RefIsoWeek(int Y, int M, int D) {
  int Ordinal = D;
  for (int I = 1; I < M; ++I) Ordinal += RefMonthLength(Y, I);
  // The smallest possible sum is 1 - 7 + 10 = 4, so the division never meets a negative number. A
  // result of 0 means the day belongs to the last week of the year before: 1 January 2021 is a
  // Friday, (1 - 5 + 10) / 7 = 0, which becomes week 53 of 2020. At the other end 31 December 2024
  // is a Tuesday, (366 - 2 + 10) / 7 = 53, more than the 52 weeks of 2024, so it becomes week 1.
  const int Week = (Ordinal - RefWeekday(Y, M, D) + 10) / 7;
  if (Week < 1) return RefWeeksInYear(Y - 1);
  if (Week > RefWeeksInYear(Y)) return 1;
  return Week;
}

TEST(Calendar, EveryDayOfTheRangeRoundTripsThroughItsDayNumber) {
  // Counts days across all three loops without a reset, so day numbers must start at 0 and have no
  // gaps. The ASSERT macros leave the test at the first mismatch, which keeps a broken rule from
  // printing millions of failures.
  int32_t Expected = 0;
  for (int Y = 1; Y <= 9999; ++Y)
    for (int M = 1; M <= 12; ++M)
      for (int D = 1; D <= RefMonthLength(Y, M); ++D, ++Expected) {
        const TDate Date{Y, M, D};
        ASSERT_EQ(xt::DayNumber(Date), Expected) << Y << "-" << M << "-" << D;
        ASSERT_EQ(xt::DateFromDayNumber(Expected), Date) << Expected;
        ASSERT_EQ(xt::WeekdayNumber(Expected), RefWeekday(Y, M, D))
            << Y << "-" << M << "-" << D;
        ASSERT_EQ(xt::IsoWeekOfYear(Date), RefIsoWeek(Y, M, D))
            << Y << "-" << M << "-" << D;
      }
  // The last increment leaves Expected one past 31 December 9999, at 3652059, so the highest day
  // number is 3652058.
  EXPECT_EQ(xt::MaxDayNumber(), Expected - 1);
  EXPECT_EQ(xt::WeekdayNumber(0), 1);  // 1 January of year 1 is a Monday
  EXPECT_EQ(xt::WeekdayNumber(xt::DayNumber({2024, 3, 2})), 6);
  EXPECT_EQ(xt::WeekdayNumber(xt::DayNumber({2000, 1, 1})), 6);
  // DateFromDayNumber does not clamp at the end of the range: the next number gives a date that
  // IsValidDate refuses. Code that computes day numbers has to check the range itself.
  EXPECT_EQ(xt::DateFromDayNumber(xt::MaxDayNumber() + 1), (TDate{10000, 1, 1}));
}

TEST(Calendar, WeeksInEveryYearMatchTheReference) {
  for (int Y = 1; Y <= 9999; ++Y)
    ASSERT_EQ(xt::WeeksInYear(Y), RefWeeksInYear(Y)) << Y;
  // Fixed values that do not depend on the reference formulas. The first and last days of the
  // range fall in weeks of years 1 and 9999 themselves, so neither end needs a year outside the
  // range.
  EXPECT_EQ(xt::WeeksInYear(2015), 53);
  EXPECT_EQ(xt::WeeksInYear(2020), 53);
  EXPECT_EQ(xt::WeeksInYear(2021), 52);
  EXPECT_EQ(xt::IsoWeekOfYear({2021, 1, 1}), 53);
  EXPECT_EQ(xt::IsoWeekOfYear({2024, 12, 31}), 1);
  EXPECT_EQ(xt::IsoWeekOfYear({1, 1, 1}), 1);
  EXPECT_EQ(xt::IsoWeekOfYear({9999, 12, 31}), 52);
}

TEST(Calendar, ValidDatesAndTimes) {
  EXPECT_TRUE(xt::IsValidDate(2000, 2, 29));
  EXPECT_FALSE(xt::IsValidDate(1900, 2, 29));
  EXPECT_TRUE(xt::IsValidDate(2024, 2, 29));
  EXPECT_FALSE(xt::IsValidDate(2023, 2, 29));
  EXPECT_TRUE(xt::IsValidDate(1, 1, 1));
  EXPECT_TRUE(xt::IsValidDate(9999, 12, 31));
  EXPECT_FALSE(xt::IsValidDate(0, 12, 31));
  EXPECT_FALSE(xt::IsValidDate(10000, 1, 1));
  EXPECT_FALSE(xt::IsValidDate(2024, 0, 1));
  EXPECT_FALSE(xt::IsValidDate(2024, 13, 1));
  EXPECT_FALSE(xt::IsValidDate(2024, 4, 31));
  EXPECT_FALSE(xt::IsValidDate(2024, 4, 0));
  EXPECT_FALSE(xt::IsValidDate(2024, -1, 5));

  EXPECT_TRUE(xt::IsValidTime(0, 0, 0));
  EXPECT_TRUE(xt::IsValidTime(23, 59, 59));
  // Hour 24 is accepted only as exactly 24:00:00; one second or one minute more is refused.
  EXPECT_TRUE(xt::IsValidTime(24, 0, 0));
  EXPECT_FALSE(xt::IsValidTime(24, 0, 1));
  EXPECT_FALSE(xt::IsValidTime(24, 1, 0));
  EXPECT_FALSE(xt::IsValidTime(23, 60, 0));
  EXPECT_FALSE(xt::IsValidTime(23, 0, 60));
  EXPECT_FALSE(xt::IsValidTime(-1, 0, 0));
  EXPECT_FALSE(xt::IsValidTime(25, 0, 0));
}

TEST(Calendar, MonthsMoveWithTheLastDayClamp) {
  struct Case {
    TDate From;
    // 64 bits wide, since a 32-bit count of years times 12 does not fit in 32 bits.
    int64_t Months;
    bool Ok;
    TDate To;
  };
  // The day is cut to the length of the target month and is never carried into the next one: 31
  // January 2024 plus 1 gives 29 February, and 29 February 2024 plus 12 gives 28 February 2025.
  // The widest step that stays in range is 9998 * 12 + 11 = 119987 months, from January of year 1
  // to December 9999. The two INT32 products must be refused and not wrap round into a valid
  // month.
  const Case Cases[] = {
      {{2024, 1, 31}, 1, true, {2024, 2, 29}},
      {{2023, 1, 31}, 1, true, {2023, 2, 28}},
      {{2024, 3, 31}, -1, true, {2024, 2, 29}},
      {{2024, 2, 29}, 12, true, {2025, 2, 28}},
      {{2024, 2, 29}, 48, true, {2028, 2, 29}},
      {{2024, 5, 15}, 0, true, {2024, 5, 15}},
      {{2024, 12, 31}, 1, true, {2025, 1, 31}},
      {{2024, 1, 31}, -1, true, {2023, 12, 31}},
      {{2024, 1, 30}, -13, true, {2022, 12, 30}},
      {{1, 1, 1}, -1, false, {}},
      {{9999, 12, 31}, 1, false, {}},
      {{9999, 12, 1}, -119987, true, {1, 1, 1}},
      {{1, 1, 31}, 119987, true, {9999, 12, 31}},
      {{2024, 1, 1}, int64_t{INT32_MIN} * 12, false, {}},
      {{2024, 1, 1}, int64_t{INT32_MAX} * 12, false, {}},
  };
  for (const auto& C : Cases) {
    // Starts as a date that no case expects, so a call that returns true without storing a result
    // fails the comparison below.
    TDate To{7, 7, 7};
    EXPECT_EQ(xt::AddMonths(C.From, C.Months, To), C.Ok)
        << C.From.Year << "-" << C.From.Month << " " << C.Months;
    if (C.Ok) {
      EXPECT_EQ(To, C.To) << C.From.Year << " " << C.Months;
    }
  }
  TDate To;
  EXPECT_TRUE(xt::AddDays({2024, 3, 9}, -7, To));
  EXPECT_EQ(To, (TDate{2024, 3, 2}));
  EXPECT_TRUE(xt::AddDays({2024, 2, 28}, 1, To));
  EXPECT_EQ(To, (TDate{2024, 2, 29}));
  // One day past either end is refused, although DateFromDayNumber itself would go on to year
  // 10000.
  EXPECT_FALSE(xt::AddDays({9999, 12, 31}, 1, To));
  EXPECT_FALSE(xt::AddDays({1, 1, 1}, -1, To));
  EXPECT_FALSE(xt::AddDays({2024, 1, 1}, int64_t{INT32_MIN} * 7, To));
  // Day numbers start at 0, so the highest one is also the longest step that is allowed.
  EXPECT_TRUE(xt::AddDays({1, 1, 1}, xt::MaxDayNumber(), To));
  EXPECT_EQ(To, (TDate{9999, 12, 31}));
}

TEST(Calendar, WeekdayCountsMatchAWalkOverTheDays) {
  // The last start leaves room for the longest span, so First + Span reaches MaxDayNumber() and
  // does not pass it.
  const int32_t Starts[] = {0, 1, 5, 738000, 738581, xt::MaxDayNumber() - 20};
  for (int32_t First : Starts)
    for (int32_t Span = 0; Span <= 20; ++Span) {
      // Slot 0 is Monday, hence the - 1 on the weekday number. Both ends of the span count: Span 0
      // is one day and Span 20 is 21 days, three of each weekday.
      std::array<int32_t, 7> Walk{};
      for (int32_t N = First; N <= First + Span; ++N)
        ++Walk[xt::WeekdayNumber(N) - 1];
      EXPECT_EQ(xt::CountWeekdays(First, First + Span), Walk)
          << First << " " << Span;
    }
  const auto All = xt::CountWeekdays(0, xt::MaxDayNumber());
  int64_t Sum = 0;
  for (int32_t C : All) Sum += C;
  // The + 1 is for day number 0.
  EXPECT_EQ(Sum, int64_t{xt::MaxDayNumber()} + 1);
  // A range whose end lies before its start counts nothing.
  EXPECT_EQ(xt::CountWeekdays(10, 9), (std::array<int32_t, 7>{}));
}

TEST(DateOrder, FirstDayMonthOrYearLetterDecides) {
  struct Case {
    const char* Pattern;
    TDateOrder Order;
  };
  // The scan takes either case, reads "e" as a year letter as well as "y", and passes over "g" and
  // punctuation. Quotes do not hide letters here, unlike in FormatDateText. A pattern with no
  // deciding letter falls back to month, day, year.
  const Case Cases[] = {
      {"dd/MM/yyyy", TDateOrder::DayMonthYear},
      {"M/d/yyyy", TDateOrder::MonthDayYear},
      {"yyyy-MM-dd", TDateOrder::YearMonthDay},
      {"dd.MM.yy", TDateOrder::DayMonthYear},
      {"DD.MM.YY", TDateOrder::DayMonthYear},
      {"ee/M/d", TDateOrder::YearMonthDay},
      {"gg yyyy/M/d", TDateOrder::YearMonthDay},
      {"", TDateOrder::MonthDayYear},
      {"/.-", TDateOrder::MonthDayYear},
      {"'Le 'd", TDateOrder::YearMonthDay},  // the "e" of the quoted text
  };
  for (const auto& C : Cases)
    EXPECT_EQ(xt::DateOrderOf(C.Pattern), C.Order) << C.Pattern;
}

// A pretend double-byte code page: 0x81 to 0x9F lead a two-byte character.
bool FakeLead(unsigned char C) { return C >= 0x81 && C <= 0x9F; }

TEST(DateOrder, TrailBytesOfDoubleByteCharactersAreNotLetters) {
  // "\x81\x64" is one character whose trail byte happens to be "d".
  EXPECT_EQ(xt::DateOrderOf("\x81\x64yyyy/M/d", FakeLead), TDateOrder::YearMonthDay);
  // Without a lead-byte function each byte is read by itself, so the trail byte 0x64 counts as "d"
  // and decides the order.
  EXPECT_EQ(xt::DateOrderOf("\x81\x64yyyy/M/d"), TDateOrder::DayMonthYear);
}

// Fills only what the reader needs; the day, month and era names stay at their defaults. The fixed
// default year keeps the results independent of the day the tests run.
TDateTextSettings Settings(const char* Pattern, char Separator,
                           int32_t CurrentYear = 2025) {
  TDateTextSettings S;
  S.ShortDatePattern = Pattern;
  S.Separator = Separator;
  S.CurrentYear = CurrentYear;
  return S;
}

// Date is compared only when Ok is true, so refused texts carry an empty one.
struct ParseCase {
  const char* Text;
  bool Ok;
  TDate Date;
};

void ExpectParses(const TDateTextSettings& S, const std::vector<ParseCase>& Cases) {
  for (const auto& C : Cases) {
    // A marker date: a refused text must leave the caller's date as it was, which the last check
    // confirms.
    TDate Date{7, 7, 7};
    const bool Ok = xt::ParseDateText(C.Text, S, Date);
    EXPECT_EQ(Ok, C.Ok) << S.ShortDatePattern << " [" << C.Text << "]";
    // Needs both flags, so a wrong outcome is reported once and not again as a wrong date.
    if (Ok && C.Ok) {
      EXPECT_EQ(Date, C.Date) << S.ShortDatePattern << " [" << C.Text << "]";
    }
    if (!Ok) {
      EXPECT_EQ(Date, (TDate{7, 7, 7})) << C.Text;
    }
  }
}

// Two numbers take the current year, 2025 here. Spaces around numbers are skipped but tabs are
// not, signs are refused, and one separator may follow the last number.
TEST(DateText, ReadsDayFirstWithSlash) {
  // The number of digits decides how a year is read. One or two digits go through the century
  // window, so "24" is 2024 and "0" is 2000. Three or more are taken as written, so "0024" is year
  // 24, "001" is year 1 and "000" is year 0, which is refused. The twenty-digit year must be
  // refused too, not overflow into some valid number.
  ExpectParses(Settings("dd/MM/yyyy", '/'),
               {
                   {"2/3/2024", true, {2024, 3, 2}},
                   {"02/03/2024", true, {2024, 3, 2}},
                   {"2/3", true, {2025, 3, 2}},
                   {"2/3/", true, {2025, 3, 2}},
                   {" 2 / 3 / 2024 ", true, {2024, 3, 2}},
                   {"  2  /  3  /  2024  /  ", true, {2024, 3, 2}},
                   {"2/3/2024/", true, {2024, 3, 2}},
                   {"2/3/2024x", false, {}},
                   {"2/3/2024 x", false, {}},
                   {"2-3-2024", false, {}},
                   {"2/3-2024", false, {}},
                   {"2/3/2024//", false, {}},
                   {"2/3/2024/5", false, {}},
                   {"2/3/20/24", false, {}},
                   {"2", false, {}},
                   {"2/", false, {}},
                   {"/2/3", false, {}},
                   {"", false, {}},
                   {"   ", false, {}},
                   {"+2/3/2024", false, {}},
                   {"2/-3/2024", false, {}},
                   {"\t2/3/2024", false, {}},
                   {"2/3/2024\t", false, {}},
                   {"31/2/2024", false, {}},
                   {"29/2/2024", true, {2024, 2, 29}},
                   {"29/2/2023", false, {}},
                   {"0/3/2024", false, {}},
                   {"2/13/2024", false, {}},
                   {"2/3/000", false, {}},
                   {"2/3/0", true, {2000, 3, 2}},
                   {"2/3/10000", false, {}},
                   {"2/3/99999999999999999999", false, {}},
                   {"31/12/9999", true, {9999, 12, 31}},
                   {"1/1/0001", true, {1, 1, 1}},
                   {"1/1/001", true, {1, 1, 1}},
                   {"1/1/0024", true, {24, 1, 1}},
                   {"1/1/24", true, {2024, 1, 1}},
                   {"1/1/80", true, {1980, 1, 1}},
                   {"1/1/74", true, {2074, 1, 1}},
                   {"1/1/75", true, {1975, 1, 1}},
                   {"1/1/0", true, {2000, 1, 1}},
                   {"1/1/00", true, {2000, 1, 1}},
                   {"1/1/5", true, {2005, 1, 1}},
               });
}

TEST(DateText, ReadsMonthFirstAndYearFirst) {
  ExpectParses(Settings("M/d/yyyy", '/'),
               {
                   {"2/3/2024", true, {2024, 2, 3}},
                   {"2/3", true, {2025, 2, 3}},
                   {"12/31/99", true, {1999, 12, 31}},
                   {"13/1/2024", false, {}},
               });
  // The window applies to the year wherever it stands, so the leading 24 becomes 2024. The slash
  // form fails because only the separator in the settings is accepted.
  ExpectParses(Settings("yyyy-MM-dd", '-'),
               {
                   {"2024-03-02", true, {2024, 3, 2}},
                   {"24-3-2", true, {2024, 3, 2}},
                   {"3-2", true, {2025, 3, 2}},  // month, then day
                   {" 2024 - 3 - 2 - ", true, {2024, 3, 2}},
                   {"2024/03/02", false, {}},
                   {"2024-03-02-", true, {2024, 3, 2}},
               });
}

// The window runs from 50 years before the current year to 49 after it. For 2025 that is 1975 to
// 2074, so 75 gives 1975 and 74 gives 2074; a year later 75 has moved to 2075.
TEST(DateText, TwoDigitYearsFallInTheWindowOfTheCurrentYear) {
  struct Case {
    int32_t Current;
    const char* Text;
    int32_t Year;
  };
  const Case Cases[] = {
      {2025, "1.1.80", 1980}, {2025, "1.1.74", 2074}, {2025, "1.1.75", 1975},
      {2026, "1.1.75", 2075}, {2026, "1.1.76", 1976}, {2050, "1.1.00", 2000},
      {2049, "1.1.99", 1999}, {2049, "1.1.98", 2098}, {1999, "1.1.48", 2048},
      {1999, "1.1.49", 1949}, {30, "1.1.5", 5},       {30, "1.1.79", 79},
      {30, "1.1.80", 0},  // year 0 is no date
  };
  for (const auto& C : Cases) {
    TDate Date;
    const bool Ok = xt::ParseDateText(C.Text, Settings("d.M.yy", '.', C.Current), Date);
    // A Year of 0 in the table marks a text that must be refused.
    if (C.Year == 0) {
      EXPECT_FALSE(Ok) << C.Current << " " << C.Text;
      continue;
    }
    ASSERT_TRUE(Ok) << C.Current << " " << C.Text;
    EXPECT_EQ(Date.Year, C.Year) << C.Current << " " << C.Text;
  }
  // Two numbers take the current year itself.
  TDate Date;
  // The current year is filled in before the date is checked, so the same text is valid in 2024
  // and refused in 2023.
  ASSERT_TRUE(xt::ParseDateText("29.2", Settings("dd.MM.yy", '.', 2024), Date));
  EXPECT_EQ(Date, (TDate{2024, 2, 29}));
  EXPECT_FALSE(xt::ParseDateText("29.2", Settings("dd.MM.yy", '.', 2023), Date));
}

// A run of spaces counts as one separator here, and spaces at either end are ignored.
TEST(DateText, ASpaceSeparatorSeparatesByTheSpacesAlone) {
  ExpectParses(Settings("dd MM yyyy", ' '),
               {
                   {"2 3 2024", true, {2024, 3, 2}},
                   {"  2   3   2024  ", true, {2024, 3, 2}},
                   {"2 3", true, {2025, 3, 2}},
                   {"23 2024", false, {}},  // 23 is no month
                   {"2/3/2024", false, {}},
                   {"2 3 2024 x", false, {}},
               });
}

TDateTextSettings Named(const char* Pattern) {
  TDateTextSettings S = Settings(Pattern, '/');
  const char* Days[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                        "Friday", "Saturday", "Sunday"};
  const char* Months[] = {"January", "February", "March",     "April",
                          "May",     "June",     "July",      "August",
                          "September", "October", "November", "December"};
  // Slot 0 is Monday, one less than the weekday number; the months likewise start with January at
  // 0.
  for (int I = 0; I < 7; ++I) {
    S.LongDayNames[I] = Days[I];
    S.ShortDayNames[I] = std::string(Days[I], 3);
  }
  for (int I = 0; I < 12; ++I) {
    S.LongMonthNames[I] = Months[I];
    S.ShortMonthNames[I] = std::string(Months[I], 3);
    // The "of " makes the genitive names differ from the plain ones, so the output shows which
    // table was used.
    S.GenitiveMonthNames[I] = std::string("of ") + Months[I];
  }
  S.EraName = "AD";
  return S;
}

// MMMM takes the genitive name when the pattern also has a day number: "d MMMM" gives "2 of
// March". A weekday name does not count as one, so "dddd MMMM" gives "Saturday March".
TEST(DateText, WritesThePatternAsWindowsShowsAShortDate) {
  struct Case {
    const char* Pattern;
    TDate Date;
    const char* Text;
  };
  // One "y" gives the year within the century without padding, two pad it to two digits, and three
  // or more give four digits. Quoted text is copied without its quotes, a doubled quote inside it
  // gives one quote, an empty pair gives nothing, and an unclosed quote runs to the end.
  // Lower-case "h" and "m" are no date letters and are copied.
  const Case Cases[] = {
      {"dd/MM/yyyy", {2024, 3, 2}, "02/03/2024"},
      {"M/d/yyyy", {2024, 3, 2}, "3/2/2024"},
      {"yyyy-MM-dd", {2024, 12, 31}, "2024-12-31"},
      {"dd.MM.yy", {2024, 3, 2}, "02.03.24"},
      {"dd.MM.yy", {2005, 3, 2}, "02.03.05"},
      {"d.M.y", {2005, 3, 2}, "2.3.5"},
      {"d.M.y", {1999, 3, 2}, "2.3.99"},
      {"yyyy/M/d", {5, 3, 2}, "0005/3/2"},
      {"yyyy/M/d", {24, 3, 2}, "0024/3/2"},
      {"yyyy/M/d", {1, 1, 1}, "0001/1/1"},
      {"yyy yyyyy", {2024, 1, 1}, "2024 2024"},
      {"ddd dddd ddddd", {2024, 3, 2}, "Sat Saturday Saturday"},
      {"MMM MMMM", {2024, 3, 2}, "Mar March"},
      {"d MMMM", {2024, 3, 2}, "2 of March"},
      {"dddd MMMM", {2024, 3, 2}, "Saturday March"},
      {"gg yyyy", {2024, 3, 2}, "AD 2024"},
      {"g yyyy", {2024, 3, 2}, "AD 2024"},
      {"'day' d 'of' M", {2024, 3, 2}, "day 2 of 3"},
      {"'it''s' d", {2024, 3, 2}, "it's 2"},
      {"d''M", {2024, 3, 2}, "23"},
      {"d 'open", {2024, 3, 2}, "2 open"},
      {"[d] hh:mm", {2024, 3, 2}, "[2] hh:mm"},
      {"", {2024, 3, 2}, ""},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(xt::FormatDateText(C.Date, Named(C.Pattern)), C.Text) << C.Pattern;

  // Double-byte characters are copied whole, even when a trail byte is a
  // pattern letter.
  TDateTextSettings S = Named("yyyy\x81\x64M\x81\x79" "d");
  S.IsLeadByte = FakeLead;
  // The literals are split because a hex escape takes in every hex digit that follows: a 3 or 2
  // written directly after it would become part of the escape.
  EXPECT_EQ(xt::FormatDateText({2024, 3, 2}, S), "2024\x81\x64" "3\x81\x79" "2");
}

TEST(DateText, WrittenDatesReadBack) {
  const char* Patterns[] = {"dd/MM/yyyy", "M/d/yyyy", "yyyy-MM-dd", "d.M.yyyy"};
  const char Separators[] = {'/', '/', '-', '.'};
  // P picks a pattern and its separator together, so the two arrays must stay in the same order.
  for (int P = 0; P < 4; ++P) {
    const TDateTextSettings S = Named(Patterns[P]);
    TDateTextSettings R = S;
    // Named always sets a slash, so the reader needs its own copy with the separator the pattern
    // really writes.
    R.Separator = Separators[P];
    // Every 97th day gives 37651 dates for each pattern. The early ones read back only because
    // yyyy writes four digits: "0001" stays year 1, where "1" would become 2001.
    for (int32_t N = 0; N <= xt::MaxDayNumber(); N += 97) {
      const TDate Date = xt::DateFromDayNumber(N);
      TDate Back;
      ASSERT_TRUE(xt::ParseDateText(xt::FormatDateText(Date, S), R, Back))
          << Patterns[P] << " " << N;
      ASSERT_EQ(Back, Date) << Patterns[P] << " " << N;
    }
  }
  // Two-digit years read back within the window.
  TDateTextSettings S = Settings("dd.MM.yy", '.', 2025);
  // Exactly the hundred years of the window for 2025, day by day. A day earlier would fail:
  // 31.12.74 reads back as 2074, not 1974.
  for (int32_t N = xt::DayNumber({1975, 1, 1}); N <= xt::DayNumber({2074, 12, 31}); ++N) {
    const TDate Date = xt::DateFromDayNumber(N);
    TDate Back;
    ASSERT_TRUE(xt::ParseDateText(xt::FormatDateText(Date, S), S, Back)) << N;
    ASSERT_EQ(Back, Date) << N;
  }
}

}  // namespace
