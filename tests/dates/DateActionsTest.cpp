// The "Date and time" actions through tlExecAction, under short date
// patterns that each test sets in the user's regional settings itself (and
// restores afterwards); this program has a Wine prefix of its own, since the
// settings are shared by every program of a prefix. Expected date texts come
// from Windows (GetDateFormatA), not from the plug-in's own writer.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "DateTestSupport.h"
#include "HostTest.h"
#include "UDateRules.h"
#include "UDateUtilities.h"

namespace {

using xttest::Writes;

// The action numbers as the host passes them to tlExecAction.
constexpr int EncodeDate = 111, DecodeDate = 112, IsValidDate = 113,
              IsValidTime = 114, IncrementDate = 115, DaysBetween = 116,
              DaysBetweenEx = 117, WeeksInAYear = 118, WeekOfTheYear = 119,
              WeeksBetween = 120, DayOfTheWeek = 121;

using xttest::LocaleText;
using xttest::Shown;

// Local time, since the date texts are read from the point of view of the user's calendar.
int CurrentYear() {
  SYSTEMTIME Now{};
  GetLocalTime(&Now);
  return Now.wYear;
}

// The user's short date pattern and separator for one test; the settings
// found before are put back at the end.
class RegionalDateSettings {
 public:
  RegionalDateSettings()
      : SavedPattern(LocaleText(LOCALE_SSHORTDATE)),
        SavedSeparator(LocaleText(LOCALE_SDATE)) {}
  // Runs after failed assertions as well, so one failing test does not leave its pattern behind
  // for the next.
  ~RegionalDateSettings() {
    SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, SavedPattern.c_str());
    SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDATE, SavedSeparator.c_str());
  }
  // A copy would write the saved settings back a second time, at the end of its own life.
  RegionalDateSettings(const RegionalDateSettings&) = delete;
  RegionalDateSettings& operator=(const RegionalDateSettings&) = delete;

  static bool Set(const char* Pattern, const char* Separator) {
    if (!SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, Pattern))
      return false;
    // A null separator leaves the current one alone; it is used for patterns that have no single
    // separator.
    if (Separator &&
        !SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDATE, Separator))
      return false;
    // Both values are read back after both writes, so a setting that was refused, altered or
    // undone by the other one stops the test here.
    return LocaleText(LOCALE_SSHORTDATE) == Pattern &&
           (!Separator || LocaleText(LOCALE_SDATE) == Separator);
  }

 private:
  std::string SavedPattern, SavedSeparator;
};

enum Order { DMY, MDY, YMD };

// Pattern and Separator are what Windows is told to use. PartOrder and TwoDigitYears state the
// same facts for the tests, so they need not parse the pattern and must be kept in step with it.
struct PatternCase {
  const char* Pattern;
  const char* Separator;
  Order PartOrder;
  bool TwoDigitYears;
  const char* ShownFor2024_03_02;  // what Windows writes for 2 March 2024
};

const PatternCase Patterns[] = {
    {"dd/MM/yyyy", "/", DMY, false, "02/03/2024"},
    {"M/d/yyyy", "/", MDY, false, "3/2/2024"},
    {"yyyy-MM-dd", "-", YMD, false, "2024-03-02"},
    {"dd.MM.yy", ".", DMY, true, "02.03.24"},
};

class DateActions : public xttest::HostTest,
                    public testing::WithParamInterface<PatternCase> {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // The settings change only here, after the fixture has been constructed, so Restore already
    // holds the user's own values.
    ASSERT_TRUE(RegionalDateSettings::Set(GetParam().Pattern, GetParam().Separator))
        << GetParam().Pattern;
  }

  // A date as a user types it in the pattern's order: numbers without
  // leading zeros, the whole year, Gap around every separator.
  std::string Typed(int Y, int M, int D, const std::string& Gap = "") const {
    return TypedYear(std::to_string(Y), M, D, Gap);
  }
  // Takes the year as text so that a test can choose its digits, such as "24", "024" or "0024".
  std::string TypedYear(const std::string& Ys, int M, int D,
                        const std::string& Gap = "") const {
    // With "/" and a gap of one space this is " / ", so 2 March 2024 becomes "2 / 3 / 2024" in
    // day-first order.
    const std::string S = Gap + GetParam().Separator + Gap;
    const std::string Ms = std::to_string(M), Ds = std::to_string(D);
    switch (GetParam().PartOrder) {
      case DMY: return Ds + S + Ms + S + Ys;
      case MDY: return Ms + S + Ds + S + Ys;
      default: return Ys + S + Ms + S + Ds;
    }
  }
  // Day and month alone, in the order the pattern gives them.
  std::string TypedDayMonth(int M, int D) const {
    const std::string S = GetParam().Separator;
    // Only the day-first pattern puts the day in front. For 2 March the others give the month
    // first, also the one that starts with the year.
    return GetParam().PartOrder == DMY
               ? std::to_string(D) + S + std::to_string(M)
               : std::to_string(M) + S + std::to_string(D);
  }
  std::string Invalid(const char* Action) const {
    return std::string("Invalid \"") + Action + "\" action arguments";
  }
  // The bad-argument failure: only LastError and "False" written, answer false.
  void ExpectArgumentsFailure(int Id, const std::vector<std::string>& Params,
                              const char* Action) {
    // Every caller must name its result variable "R". The complete list of writes is compared, so
    // a result written before the failure would show up too.
    EXPECT_EQ(Exec(Id, Params), 0u) << Action;
    EXPECT_EQ(Written(), (Writes{{"LastError", Invalid(Action)}, {"R", "False"}}))
        << Action << " " << Params[0];
  }
  // Works on its own copy and appends the result variable's name as the last parameter.
  std::vector<std::string> Rv(std::vector<std::string> Params) {
    Params.push_back("R");
    return Params;
  }

  // Built with the fixture, before SetUp, and destroyed with it, after TearDown; this is what
  // brackets each change of the settings.
  RegionalDateSettings Restore;
};

TEST_P(DateActions, WineTakesTheSettingsForReadingAndFormatting) {
  EXPECT_EQ(LocaleText(LOCALE_SSHORTDATE), GetParam().Pattern);
  EXPECT_EQ(LocaleText(LOCALE_SDATE), GetParam().Separator);
  EXPECT_EQ(Shown(2024, 3, 2), GetParam().ShownFor2024_03_02);
}

TEST_P(DateActions, OwnWriterAgreesWithWindowsOverTheRange) {
  const xt::TDateTextSettings S = xt::UserDateTextSettings(true);
  EXPECT_EQ(S.ShortDatePattern, GetParam().Pattern);
  EXPECT_EQ(S.Separator, GetParam().Separator[0]);
  EXPECT_EQ(S.CurrentYear, CurrentYear());
  // Starts in 1601 because Windows formats no earlier dates. A step of 31 days is no multiple of
  // 7, so the weekdays change from one date to the next.
  for (int32_t N = xt::DayNumber({1601, 1, 1}); N <= xt::MaxDayNumber(); N += 31) {
    const xt::TDate D = xt::DateFromDayNumber(N);
    // ASSERT stops at the first difference; otherwise one wrong rule could report tens of
    // thousands of dates.
    ASSERT_EQ(xt::FormatDateText(D, S), Shown(D.Year, D.Month, D.Day)) << N;
  }
}

TEST_P(DateActions, EncodeWritesTheShortDate) {
  EXPECT_EQ(Exec(EncodeDate, Rv({"2024", "3", "2"})), 1u);
  EXPECT_EQ(Written(), (Writes{{"R", GetParam().ShownFor2024_03_02}}));
  // The parts follow the integer text rules: a leading space, a plus sign and hexadecimal are
  // accepted, $1F being day 31.
  EXPECT_TRUE(Run(EncodeDate, Rv({" 2024", "+12", "$1F"})));
  EXPECT_EQ(Wrote("R"), Shown(2024, 12, 31));
  EXPECT_TRUE(Run(EncodeDate, Rv({"9999", "12", "31"})));
  EXPECT_EQ(Wrote("R"), Shown(9999, 12, 31));

  // Three proper numbers that form no date get a message of their own; the bad-argument message is
  // for parts that are no numbers at all.
  EXPECT_EQ(Exec(EncodeDate, Rv({"2023", "2", "29"})), 0u);
  EXPECT_EQ(Written(), (Writes{{"LastError", "The provide arguments conform an invalid date"},
                               {"R", "False"}}));
  EXPECT_FALSE(Run(EncodeDate, Rv({"0", "1", "1"})));
  EXPECT_EQ(Wrote("LastError"), "The provide arguments conform an invalid date");
  ExpectArgumentsFailure(EncodeDate, Rv({"2023", "2", ""}), "xtEncodeDate");
  ExpectArgumentsFailure(EncodeDate, Rv({"x", "2", "1"}), "xtEncodeDate");
  // A trailing space makes "2 " no number, although a leading one is allowed.
  ExpectArgumentsFailure(EncodeDate, Rv({"2023", "2 ", "1"}), "xtEncodeDate");
}

TEST_P(DateActions, DecodeReadsTheDateText) {
  EXPECT_EQ(Exec(DecodeDate, {Typed(2024, 3, 2), "Y", "M", "D", "R"}), 1u);
  // The order of the writes counts as well: year, month and day first, the result last.
  EXPECT_EQ(Written(), (Writes{{"Y", "2024"}, {"M", "3"}, {"D", "2"}, {"R", "True"}}));
  // The text Windows writes reads back.
  EXPECT_TRUE(Run(DecodeDate, {Shown(2024, 12, 31), "Y", "M", "D", "R"}));
  EXPECT_EQ(Written(), (Writes{{"Y", "2024"}, {"M", "12"}, {"D", "31"}, {"R", "True"}}));
  // Spaces before each number and separator, and after the year.
  EXPECT_TRUE(Run(DecodeDate, {std::string(" ").append(Typed(2024, 3, 2, " ")).append(" "), "Y", "M", "D", "R"}));
  EXPECT_EQ(Written(), (Writes{{"Y", "2024"}, {"M", "3"}, {"D", "2"}, {"R", "True"}}));
  // A separator after the last number.
  EXPECT_TRUE(Run(DecodeDate, {Typed(2024, 3, 2) + GetParam().Separator + " ", "Y", "M", "D", "R"}));
  EXPECT_EQ(Wrote("D"), "2");
  // Day and month alone take the current year.
  EXPECT_TRUE(Run(DecodeDate, {TypedDayMonth(3, 2), "Y", "M", "D", "R"}));
  EXPECT_EQ(Written(), (Writes{{"Y", std::to_string(CurrentYear())}, {"M", "3"},
                               {"D", "2"}, {"R", "True"}}));

  // A separator that the pattern does not use: "/" for the pattern with hyphens and "-" for the
  // others.
  const std::string Wrong = GetParam().Separator == std::string("-") ? "/" : "-";
  std::string Swapped = Typed(2024, 3, 2);
  for (char& C : Swapped)
    if (C == GetParam().Separator[0]) C = Wrong[0];
  // Month 13 has to be refused and not swapped with the day, and a year alone is no date. A year
  // of five digits and a sign before the first number fail too.
  const std::string Bad[] = {Typed(2024, 3, 2) + "x", Typed(2024, 3, 2) + " x",
                             Swapped, Typed(2023, 2, 29), Typed(2024, 13, 1),
                             Typed(10000, 1, 1), "", "2024", std::string("x").append(Typed(2024, 3, 2)),
                             std::string("-").append(Typed(2024, 3, 2))};
  for (const auto& Text : Bad) {
    EXPECT_EQ(Exec(DecodeDate, {Text, "Y", "M", "D", "R"}), 0u) << Text;
    // Y, M and D are not among the writes: a failed decode leaves the caller's variables
    // untouched.
    EXPECT_EQ(Written(), (Writes{{"LastError", Invalid("xtDecodeDate")}, {"R", "False"}}))
        << Text;
  }
}

TEST_P(DateActions, TwoDigitYearsFallInTheFiftyYearWindow) {
  // With the current year C the window is C - 50 to C + 49.
  const int Base = CurrentYear() - 50;
  for (int Written2 : {0, 24, 49, 50, 74, 75, 80, 99}) {
    // Tries the century of Base first and moves on by 100 if the year falls before the window.
    // With Base 1974, 74 gives 1974 at once, while 24 gives 1924 and then 2024.
    int Year = Written2 + Base / 100 * 100;
    if (Year < Base) Year += 100;
    char Text[16];
    // The leading zero matters: 0 has to be typed as "00", since the window applies to years of
    // two digits.
    std::snprintf(Text, sizeof Text, "%02d", Written2);
    const std::string Date = TypedYear(Text, 3, 2);
    EXPECT_TRUE(Run(DecodeDate, {Date, "Y", "M", "D", "R"})) << Date;
    EXPECT_EQ(Wrote("Y"), std::to_string(Year)) << Date;
  }
  // A year written with more digits is taken as it stands.
  EXPECT_TRUE(Run(DecodeDate, {TypedYear("0024", 3, 2), "Y", "M", "D", "R"}));
  EXPECT_EQ(Wrote("Y"), "24");
  EXPECT_TRUE(Run(DecodeDate, {TypedYear("024", 3, 2), "Y", "M", "D", "R"}));
  EXPECT_EQ(Wrote("Y"), "24");
}

TEST_P(DateActions, EncodedDatesDecodeToTheSameNumbers) {
  struct Ymd {
    int Y, M, D;
  };
  // Dates whose two-digit years read back into the window around today.
  const int Now = CurrentYear();
  // Now + 49 is the last year of the window and Now - 49 lies one year inside its start, so both
  // survive being written with two digits.
  std::vector<Ymd> Dates = {{2024, 2, 29}, {Now, 1, 1}, {Now - 49, 12, 31},
                            {Now + 49, 6, 15}, {Now + 10, 2, 28}};
  // Under a two-digit pattern the year 1 would be written as "01" and read back in the present
  // window, so the far years are left to the patterns with full years.
  if (!GetParam().TwoDigitYears) {
    for (Ymd D : {Ymd{1, 1, 1}, Ymd{5, 3, 2}, Ymd{999, 12, 31}, Ymd{1600, 2, 29},
                  Ymd{9999, 12, 31}})
      Dates.push_back(D);
  }
  for (const Ymd& D : Dates) {
    ASSERT_TRUE(Run(EncodeDate, Rv({std::to_string(D.Y), std::to_string(D.M),
                                    std::to_string(D.D)})));
    // Kept now because the decode that follows writes its own R.
    const std::string Text = Wrote("R");
    ASSERT_TRUE(Run(DecodeDate, {Text, "Y", "M", "D", "R"})) << Text;
    EXPECT_EQ(Written(), (Writes{{"Y", std::to_string(D.Y)}, {"M", std::to_string(D.M)},
                                 {"D", std::to_string(D.D)}, {"R", "True"}}))
        << Text;
  }
}

TEST_P(DateActions, IncrementMovesByTheUnit) {
  struct Case {
    xt::TDate From;
    const char* Unit;
    const char* Amount;
    xt::TDate To;
  };
  // When the target month is too short the day drops to its last one: 31 January plus one month is
  // 29 February 2024. Going back 4 years from 29 February keeps the 29, since 2020 is a leap year
  // too. The amount follows the integer text rules, so "$A" is 10 days.
  const Case Cases[] = {
      {{2024, 1, 31}, "months", "1", {2024, 2, 29}},
      {{2024, 3, 31}, "months", "-1", {2024, 2, 29}},
      {{2023, 3, 31}, "months", "-1", {2023, 2, 28}},
      {{2024, 2, 29}, "years", "1", {2025, 2, 28}},
      {{2024, 2, 29}, "years", "-4", {2020, 2, 29}},
      {{2024, 3, 9}, "weeks", "-1", {2024, 3, 2}},
      {{2024, 2, 26}, "weeks", "1", {2024, 3, 4}},
      {{2024, 12, 31}, "days", "1", {2025, 1, 1}},
      {{2024, 3, 1}, "days", "-1", {2024, 2, 29}},
      {{2024, 3, 1}, "days", "$A", {2024, 3, 11}},
      {{2024, 3, 1}, "days", "0", {2024, 3, 1}},
      {{2024, 3, 1}, "months", "0", {2024, 3, 1}},
      {{2024, 11, 30}, "months", "3", {2025, 2, 28}},
      {{9999, 12, 30}, "days", "1", {9999, 12, 31}},
      {{2000, 1, 1}, "days", "2914695", {9980, 3, 1}},
  };
  for (const auto& C : Cases) {
    const std::string From = Typed(C.From.Year, C.From.Month, C.From.Day);
    EXPECT_EQ(Exec(IncrementDate, {From, C.Unit, C.Amount, "R"}), 1u)
        << From << " " << C.Unit << " " << C.Amount;
    EXPECT_EQ(Written(), (Writes{{"R", Shown(C.To.Year, C.To.Month, C.To.Day)}}))
        << From << " " << C.Unit << " " << C.Amount;
  }
  const std::string Day = Typed(2024, 3, 2);
  // Units must be the exact lower-case plural words; another case, a singular or a stray space is
  // refused.
  for (const char* Unit : {"Days", " days", "days ", "day", "DAYS", "hours", ""})
    ExpectArgumentsFailure(IncrementDate, {Day, Unit, "1", "R"}, "xtIncrementDate");
  ExpectArgumentsFailure(IncrementDate, {Day, "days", "1x", "R"}, "xtIncrementDate");
  ExpectArgumentsFailure(IncrementDate, {Day, "days", "", "R"}, "xtIncrementDate");
  ExpectArgumentsFailure(IncrementDate, {Day + "x", "days", "1", "R"}, "xtIncrementDate");
  // Leaving years 1 to 9999.
  ExpectArgumentsFailure(IncrementDate, {Typed(9999, 12, 31), "days", "1", "R"},
                         "xtIncrementDate");
  // The last month of 9999 has no successor, even though the day itself would fit.
  ExpectArgumentsFailure(IncrementDate, {Typed(9999, 12, 1), "months", "1", "R"},
                         "xtIncrementDate");
  // 1601 years back from 1601 is year 0, just below the first valid year.
  ExpectArgumentsFailure(IncrementDate, {Typed(1601, 1, 1), "years", "-1601", "R"},
                         "xtIncrementDate");
  // Seven times this amount does not fit in 32 bits. The action has to refuse it and not wrap
  // around to some valid date.
  ExpectArgumentsFailure(IncrementDate, {Day, "weeks", "2147483647", "R"},
                         "xtIncrementDate");
  // The other end of the amount's range; turned into months it would not fit in 32 bits either.
  ExpectArgumentsFailure(IncrementDate, {Day, "years", "-2147483648", "R"},
                         "xtIncrementDate");
}

TEST_P(DateActions, DaysAndWeeksBetween) {
  struct Case {
    xt::TDate A, B;
    const char* Days;
    const char* Weeks;
  };
  // The distance has no sign, so swapped dates give the same 13. Weeks are whole ones only: 13
  // days are 1 week, 14 are 2. From 28 February to 1 March 2024 there are 2 days because of the
  // leap day.
  const Case Cases[] = {
      {{2024, 3, 2}, {2024, 3, 2}, "0", "0"},
      {{2024, 3, 1}, {2024, 3, 14}, "13", "1"},
      {{2024, 3, 14}, {2024, 3, 1}, "13", "1"},
      {{2024, 3, 1}, {2024, 3, 15}, "14", "2"},
      {{2024, 2, 28}, {2024, 3, 1}, "2", "0"},
      {{2023, 1, 1}, {2024, 1, 1}, "365", "52"},
      {{1601, 1, 1}, {9999, 12, 31}, "3067670", "438238"},
  };
  for (const auto& C : Cases) {
    const std::string A = Typed(C.A.Year, C.A.Month, C.A.Day);
    const std::string B = Typed(C.B.Year, C.B.Month, C.B.Day);
    EXPECT_EQ(Exec(DaysBetween, {A, B, "R"}), 1u);
    EXPECT_EQ(Written(), (Writes{{"R", C.Days}})) << A << " " << B;
    EXPECT_EQ(Exec(WeeksBetween, {A, B, "R"}), 1u);
    EXPECT_EQ(Written(), (Writes{{"R", C.Weeks}})) << A << " " << B;
  }
  ExpectArgumentsFailure(DaysBetween, {Typed(2024, 3, 2), "x", "R"}, "xtDaysBetween");
  ExpectArgumentsFailure(DaysBetween, {"", Typed(2024, 3, 2), "R"}, "xtDaysBetween");
  // 30 February has the right form but is no date, so it counts as a bad argument.
  ExpectArgumentsFailure(WeeksBetween, {Typed(2024, 2, 30), Typed(2024, 3, 2), "R"},
                         "xtWeeksBetween");
}

TEST_P(DateActions, DaysBetweenExCountsEveryWeekday) {
  // Monday 4 March 2024 to Monday 11 March 2024.
  EXPECT_EQ(Exec(DaysBetweenEx, {Typed(2024, 3, 4), Typed(2024, 3, 11), "R"}), 1u);
  // Both ends are counted: 4 to 11 March are eight days, with Monday in them twice. R0 is Monday
  // and R6 Sunday, each name being the result name plus a number.
  EXPECT_EQ(Written(), (Writes{{"R0", "2"}, {"R1", "1"}, {"R2", "1"}, {"R3", "1"},
                               {"R4", "1"}, {"R5", "1"}, {"R6", "1"}}));
  // Saturday to Sunday, one day apart.
  EXPECT_TRUE(Run(DaysBetweenEx, {Typed(2024, 3, 2), Typed(2024, 3, 3), "R"}));
  EXPECT_EQ(Written(), (Writes{{"R0", "0"}, {"R1", "0"}, {"R2", "0"}, {"R3", "0"},
                               {"R4", "0"}, {"R5", "1"}, {"R6", "1"}}));
  // A whole leap year, 1 January to 31 December 2024 (a Monday to a Tuesday).
  EXPECT_TRUE(Run(DaysBetweenEx, {Typed(2024, 1, 1), Typed(2024, 12, 31), "R"}));
  // 366 days are 52 weeks and 2 days, so the two weekdays at the start, Monday and Tuesday, come
  // to 53.
  EXPECT_EQ(Written(), (Writes{{"R0", "53"}, {"R1", "53"}, {"R2", "52"}, {"R3", "52"},
                               {"R4", "52"}, {"R5", "52"}, {"R6", "52"}}));

  // Equal dates, or the start after the end: the texts as typed.
  const std::string Typed1 = std::string(" ").append(Typed(2024, 3, 2, " "));
  // Without a year this means the current one, so it is the same date as Same although the texts
  // differ. The comparison goes by date, while the message quotes the texts.
  const std::string Typed2 = TypedDayMonth(3, 2);
  const std::string Same = Typed(CurrentYear(), 3, 2);
  EXPECT_EQ(Exec(DaysBetweenEx, {Typed1, Typed(2024, 3, 2), "R"}), 0u);
  EXPECT_EQ(Written(), (Writes{{"LastError", "The now date \"" + Typed1 +
                                                 "\" must be less than \"" +
                                                 Typed(2024, 3, 2) + "\""},
                               {"R", "False"}}));
  EXPECT_FALSE(Run(DaysBetweenEx, {Typed2, Same, "R"}));
  EXPECT_EQ(Wrote("LastError"),
            "The now date \"" + Typed2 + "\" must be less than \"" + Same + "\"");
  EXPECT_FALSE(Run(DaysBetweenEx, {Typed(2024, 3, 5), Typed(2024, 3, 4), "R"}));
  // Just LastError and R; none of the seven counters is written.
  EXPECT_EQ(Written().size(), 2u);
  EXPECT_EQ(Wrote("R"), "False");
  ExpectArgumentsFailure(DaysBetweenEx, {Typed(2024, 3, 4), "4", "R"}, "xtDaysBetweenEx");
}

TEST_P(DateActions, WeekNumbersAndWeekdays) {
  struct Case {
    xt::TDate Date;
    const char* Week;
    const char* Weekday;
  };
  // Weeks follow ISO 8601: they start on Monday and belong to the year that holds their Thursday.
  // Friday 1 January 2021 is thus still in week 53 of 2020, and Tuesday 31 December 2024 already
  // in week 1 of 2025. Weekdays run from 1 for Monday to 7 for Sunday.
  const Case Cases[] = {
      {{2021, 1, 1}, "53", "5"},  {{2024, 12, 31}, "1", "2"},
      {{2024, 3, 2}, "9", "6"},   {{2024, 3, 3}, "9", "7"},
      {{2024, 3, 4}, "10", "1"},  {{2026, 1, 1}, "1", "4"},
      {{2027, 1, 3}, "53", "7"},  {{2020, 12, 31}, "53", "4"},
      {{1601, 1, 1}, "1", "1"},   {{9999, 12, 31}, "52", "5"},
  };
  for (const auto& C : Cases) {
    const std::string Text = Typed(C.Date.Year, C.Date.Month, C.Date.Day);
    EXPECT_EQ(Exec(WeekOfTheYear, {Text, "R"}), 1u);
    EXPECT_EQ(Written(), (Writes{{"R", C.Week}})) << Text;
    EXPECT_EQ(Exec(DayOfTheWeek, {Text, "R"}), 1u);
    EXPECT_EQ(Written(), (Writes{{"R", C.Weekday}})) << Text;
  }
  // A year alone is refused here just as it is by xtDecodeDate.
  ExpectArgumentsFailure(WeekOfTheYear, {"2024", "R"}, "xtWeekOfTheYear");
  ExpectArgumentsFailure(DayOfTheWeek, {Typed(2024, 2, 30), "R"}, "xtDayOfTheWeek");
}

INSTANTIATE_TEST_SUITE_P(Patterns, DateActions, testing::ValuesIn(Patterns),
                         [](const testing::TestParamInfo<PatternCase>& Info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "dd/MM/yyyy" becomes "dd_MM_yyyy". The results must also
                           // differ from each other when a pattern is added.
                           std::string Name;
                           for (const char* P = Info.param.Pattern; *P; ++P)
                             Name += std::isalpha(static_cast<unsigned char>(*P)) ? *P : '_';
                           return Name;
                         });

// Actions that read no date text, and patterns with names in them.
class DateNumbers : public xttest::HostTest {
 protected:
  // Needed for the tests that set patterns themselves; for the others it writes back what was
  // there.
  RegionalDateSettings Restore;
};

TEST_F(DateNumbers, ValidDatesAndTimes) {
  struct Case {
    int Id;
    const char *A, *B, *C, *Result;
  };
  // 1900 is divisible by 100 but not by 400 and so has no 29 February, while 2000 has one. $7E8,
  // 0x2 and X1D are 2024, 2 and 29. Hour 24 is valid only as 24:00:00.
  const Case Cases[] = {
      {IsValidDate, "2000", "2", "29", "True"},  {IsValidDate, "1900", "2", "29", "False"},
      {IsValidDate, "2024", "2", "29", "True"},  {IsValidDate, "2023", "2", "29", "False"},
      {IsValidDate, "0", "1", "1", "False"},     {IsValidDate, "10000", "1", "1", "False"},
      {IsValidDate, "9999", "12", "31", "True"}, {IsValidDate, "1", "1", "1", "True"},
      {IsValidDate, "2024", "4", "31", "False"}, {IsValidDate, "2024", "-1", "1", "False"},
      {IsValidDate, "$7E8", "0x2", "X1D", "True"},
      {IsValidTime, "24", "0", "0", "True"},     {IsValidTime, "24", "0", "1", "False"},
      {IsValidTime, "23", "60", "0", "False"},   {IsValidTime, "23", "59", "59", "True"},
      {IsValidTime, "0", "0", "0", "True"},      {IsValidTime, "-1", "0", "0", "False"},
      {IsValidTime, "12", "0", "60", "False"},   {IsValidTime, "24", "1", "0", "False"},
  };
  for (const auto& C : Cases) {
    // The answer is 1 for "False" results too: finding a date invalid is a successful check, and
    // only parts that are no numbers make the action fail.
    EXPECT_EQ(Exec(C.Id, {C.A, C.B, C.C, "R"}), 1u) << C.A << " " << C.B << " " << C.C;
    EXPECT_EQ(Written(), (Writes{{"R", C.Result}})) << C.A << " " << C.B << " " << C.C;
  }
  for (int Id : {IsValidDate, IsValidTime}) {
    const char* Name = Id == IsValidDate ? "xtIsValidDate" : "xtIsValidTime";
    const std::vector<std::vector<std::string>> Bad = {
        {"x", "2", "29", "R"}, {"2000", "", "29", "R"}, {"2000", "2", "29 ", "R"}};
    for (const auto& Params : Bad) {
      EXPECT_EQ(Exec(Id, Params), 0u);
      EXPECT_EQ(Written(), (Writes{{"LastError", std::string("Invalid \"") + Name +
                                                     "\" action arguments"},
                                   {"R", "False"}}));
    }
  }
}

TEST_F(DateNumbers, WeeksInAYear) {
  // A year has 53 weeks if it starts on a Thursday, like 2015 and 2026, or if it is a leap year
  // starting on a Wednesday, like 2020.
  const std::pair<const char*, const char*> Cases[] = {
      {"2015", "53"}, {"2020", "53"}, {"2021", "52"}, {"2026", "53"},
      {"1", "52"},    {"9999", "52"}, {"9998", "53"}, {"2004", "53"}};
  for (const auto& [Year, Weeks] : Cases) {
    EXPECT_EQ(Exec(WeeksInAYear, {Year, "R"}), 1u);
    EXPECT_EQ(Written(), (Writes{{"R", Weeks}})) << Year;
  }
  // Years outside 1 to 9999 are numbers, yet they fail in the same way as texts that are none.
  for (const char* Year : {"0", "10000", "-1", "", "2020x"}) {
    EXPECT_EQ(Exec(WeeksInAYear, {Year, "R"}), 0u);
    EXPECT_EQ(Written(), (Writes{{"LastError", "Invalid \"xtWeeksInAYear\" action arguments"},
                                 {"R", "False"}}))
        << Year;
  }
}

TEST_F(DateNumbers, PatternsWithNamesAndQuotesAgreeWithWindows) {
  // Names of days and months come from the user's locale, and text in single quotes is copied
  // without being read as part of the pattern.
  const char* Named[] = {"dddd, MMMM d, yyyy", "ddd d MMM yy", "'Day' d 'of' MMMM yyyy",
                         "d-MMM-yyyy"};
  for (const char* Pattern : Named) {
    ASSERT_TRUE(RegionalDateSettings::Set(Pattern, nullptr)) << Pattern;
    // Read again for every pattern, since the settings have just changed.
    const xt::TDateTextSettings S = xt::UserDateTextSettings(true);
    // 997 leaves a remainder of 3 when divided by 7, so the dates pass through all weekdays, and
    // through the months as well.
    for (int32_t N = xt::DayNumber({1601, 1, 1}); N <= xt::MaxDayNumber(); N += 997) {
      const xt::TDate D = xt::DateFromDayNumber(N);
      ASSERT_EQ(xt::FormatDateText(D, S), Shown(D.Year, D.Month, D.Day)) << Pattern;
    }
    // The same pattern once more through the action itself, not just the writer it relies on.
    ASSERT_TRUE(Run(EncodeDate, {"2024", "3", "2", "R"}));
    EXPECT_EQ(Wrote("R"), Shown(2024, 3, 2)) << Pattern;
  }
}

}  // namespace
