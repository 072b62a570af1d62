// Date-time texts written from format texts, under two sets of regional
// settings that the test sets itself (and restores): this program has a Wine
// prefix of its own, since the settings are shared by a whole prefix. Day and
// month names stay the prefix's English ones.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HostTest.h"
#include "UDateTimeFormat.h"

namespace {

using xt::FormatDateTimeText;
using xt::TDateTime;
using xt::TDateTimeLocale;

std::string LocaleText(LCTYPE Type) {
  char Buffer[128] = "";
  GetLocaleInfoA(LOCALE_USER_DEFAULT, Type, Buffer, sizeof Buffer);
  return Buffer;
}

struct Setting {
  LCTYPE Type;
  const char* Value;
};

// Regional settings for one test; what was there before is put back.
class RegionalSettings {
 public:
  explicit RegionalSettings(const std::vector<Setting>& Settings) {
    for (const Setting& S : Settings) {
      Saved.emplace_back(S.Type, LocaleText(S.Type));
      EXPECT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, S.Type, S.Value)) << S.Value;
    }
    // Read back only once all are set: one setting may rewrite another.
    for (const Setting& S : Settings) EXPECT_EQ(LocaleText(S.Type), S.Value);
  }
  ~RegionalSettings() {
    for (auto It = Saved.rbegin(); It != Saved.rend(); ++It)
      SetLocaleInfoA(LOCALE_USER_DEFAULT, It->first, It->second.c_str());
  }
  RegionalSettings(const RegionalSettings&) = delete;
  RegionalSettings& operator=(const RegionalSettings&) = delete;

 private:
  std::vector<std::pair<LCTYPE, std::string>> Saved;
};

const std::vector<Setting> American = {
    {LOCALE_SDATE, "/"},           {LOCALE_STIME, ":"},
    {LOCALE_SSHORTDATE, "M/d/yyyy"}, {LOCALE_SLONGDATE, "dddd, MMMM d, yyyy"},
    {LOCALE_STIMEFORMAT, "h:mm:ss tt"}, {LOCALE_S1159, "AM"},
    {LOCALE_S2359, "PM"}};
const std::vector<Setting> German = {
    {LOCALE_SDATE, "."},            {LOCALE_STIME, "."},
    {LOCALE_SSHORTDATE, "dd.MM.yyyy"}, {LOCALE_SLONGDATE, "dddd, d. MMMM yyyy"},
    {LOCALE_STIMEFORMAT, "HH.mm.ss"}, {LOCALE_S1159, "vorm."},
    {LOCALE_S2359, "nachm."}};

TDateTime At(int Y, int Mo, int D, int H, int Mi, int S, int Ms) {
  TDateTime V;
  V.Date = {Y, Mo, D};
  V.Hour = H;
  V.Minute = Mi;
  V.Second = S;
  V.Millisecond = Ms;
  return V;
}

const TDateTime Afternoon = At(2024, 3, 5, 14, 7, 9, 45);  // a Tuesday
const TDateTime HalfPastMidnight = At(2024, 11, 23, 0, 30, 0, 0);
const TDateTime Midnight = At(2005, 1, 2, 0, 0, 0, 500);  // a Sunday
const TDateTime Zero{};                                   // 30 December 1899

struct Case {
  const char* Format;
  const TDateTime* Value;
  const char* American;
  const char* German;
};

const Case Cases[] = {
    {"yyyy-mm-dd hh:nn:ss", &Afternoon, "2024-03-05 14:07:09", "2024-03-05 14.07.09"},
    {"YYYY-MM-DD HH:NN:SS", &Afternoon, "2024-03-05 14:07:09", "2024-03-05 14.07.09"},
    {"hh:mm", &Afternoon, "14:07", "14.07"},
    {"dd/mm/yyyy", &Afternoon, "05/03/2024", "05.03.2024"},
    // The empty format is c: the time only when it is not midnight
    // (milliseconds aside).
    {"", &Afternoon, "3/5/2024 2:07:09 PM", "05.03.2024 14.07.09"},
    {"", &Midnight, "1/2/2005", "02.01.2005"},
    {"c", &Zero, "12/30/1899", "30.12.1899"},
    {"c", &HalfPastMidnight, "11/23/2024 12:30:00 AM", "23.11.2024 00.30.00"},
    // The twelve-hour clock.
    {"h:nn am/pm", &Afternoon, "2:07 pm", "2.07 pm"},
    {"h:nn am/pm", &HalfPastMidnight, "12:30 am", "12.30 am"},
    {"H:NN Am/pM", &Afternoon, "2:07 pM", "2.07 pM"},
    {"h:nn a/p", &HalfPastMidnight, "12:30 a", "12.30 a"},
    {"h:nn A/P", &Afternoon, "2:07 P", "2.07 P"},
    {"hh ampm", &Afternoon, "02 PM", "02 nachm."},
    {"ampm h", &Afternoon, "PM 2", "nachm. 2"},
    {"h h am/pm", &Afternoon, "14 2 pm", "14 2 pm"},
    {"h 'am/pm'", &Afternoon, "14 am/pm", "14 am/pm"},
    {"h \"x\" ampm", &HalfPastMidnight, "12 x AM", "12 x vorm."},
    // Days, months, years, eras.
    {"d dd ddd dddd", &Midnight, "2 02 Sun Sunday", "2 02 Sun Sunday"},
    {"ddddd", &Afternoon, "3/5/2024", "05.03.2024"},
    {"dddddd", &Afternoon, "Tuesday, March 5, 2024", "Tuesday, 5. March 2024"},
    {"ddddddd", &Afternoon, "Tuesday, March 5, 2024", "Tuesday, 5. March 2024"},
    {"m mm mmm mmmm mmmmm", &Midnight, "1 01 Jan January January",
     "1 01 Jan January January"},
    {"y yy yyy yyyy yyyyy", &Midnight, "05 05 2005 2005 2005", "05 05 2005 2005 2005"},
    {"e ee eee", &Midnight, "5 05 2005", "5 05 2005"},
    {"aaa aaaa aa", &Afternoon, "Tue Tuesday aa", "Tue Tuesday aa"},
    // Minutes after an hour.
    {"h:m", &Afternoon, "14:7", "14.7"},
    {"h\"x\"mm", &Afternoon, "14x07", "14x07"},
    {"h x m", &Afternoon, "14 x 3", "14 x 3"},
    {"hh:mmm", &Afternoon, "14:Mar", "14.Mar"},
    {"n nn nnn s ss sss", &Afternoon, "7 07 07 9 09 09", "7 07 07 9 09 09"},
    {"z zz zzz zzzz", &Afternoon, "45 45 045 045", "45 45 045 045"},
    {"z zz zzz", &Midnight, "500 500 500", "500 500 500"},
    // Times of the locale.
    {"t", &Afternoon, "2:07 PM", "14.07"},
    {"tt", &Afternoon, "2:07:09 PM", "14.07.09"},
    // Quoted text, unknown characters, a quote left open.
    {"\"yyyy\" 'mm' yyyy", &Afternoon, "yyyy mm 2024", "yyyy mm 2024"},
    {"#q-x,", &Afternoon, "#q-x,", "#q-x,"},
    {"yyyy 'open", &Afternoon, "2024 open", "2024 open"},
};

class DateFormatTest : public testing::TestWithParam<bool> {};

TEST_P(DateFormatTest, FormatsUnderTheUsersSettings) {
  const bool IsGerman = GetParam();
  RegionalSettings Settings(IsGerman ? German : American);
  const TDateTimeLocale Locale = xt::UserDateTimeLocale();
  for (const Case& C : Cases)
    EXPECT_EQ(FormatDateTimeText(C.Format, *C.Value, Locale),
              IsGerman ? C.German : C.American)
        << "format [" << C.Format << "]";

  // The locale's own formats read as Windows reads them.
  SYSTEMTIME T{2024, 3, 2, 5, 14, 7, 9, 45};
  char Date[100], LongDate[100], Time[100], ShortTime[100];
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &T, nullptr, Date, sizeof Date);
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &T, nullptr, LongDate, sizeof LongDate);
  GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &T, nullptr, Time, sizeof Time);
  GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &T, nullptr, ShortTime, sizeof ShortTime);
  EXPECT_EQ(FormatDateTimeText("c", Afternoon, Locale), std::string(Date) + " " + Time);
  EXPECT_EQ(FormatDateTimeText("dddddd", Afternoon, Locale), LongDate);
  EXPECT_EQ(FormatDateTimeText("t", Afternoon, Locale), ShortTime);
}

INSTANTIATE_TEST_SUITE_P(TwoLocales, DateFormatTest, testing::Values(false, true),
                         [](const auto& Info) {
                           return std::string(Info.param ? "German" : "American");
                         });

// Formats brought in by c, ddddd, dddddd, t and tt: one level deep, and
// their own twelve-hour clock and minute rules.
TEST(DateFormatRules, LocaleFormatsAreReadOneLevelDeep) {
  TDateTimeLocale L;
  L.ShortDateFormat = "[d c ddddd dddddd t tt m]";
  L.LongTimeFormat = "<h am/pm>";
  L.ShortTimeFormat = "{h:m}";
  EXPECT_EQ(FormatDateTimeText("ddddd", Afternoon, L), "[5      3]");
  EXPECT_EQ(FormatDateTimeText("c", Afternoon, L), "[5      3] <2 pm>");
  EXPECT_EQ(FormatDateTimeText("tt h", Afternoon, L), "<2 pm> 14");
  EXPECT_EQ(FormatDateTimeText("h t", Afternoon, L), "14 {14:7}");
}

TEST(DateFormatRules, TextIsCutAt256Bytes) {
  TDateTimeLocale L;
  std::string Format;
  for (int I = 0; I < 70; ++I) Format += "yyyy ";
  EXPECT_EQ(FormatDateTimeText(Format, Afternoon, L).size(), 256u);
  // A double-byte character across the cut is left out whole.
  L.IsLeadByte = [](unsigned char B) { return B >= 0x81 && B <= 0x9F; };
  std::string Wide = "'" + std::string(255, 'a') + "\x82\xa0'";
  EXPECT_EQ(FormatDateTimeText(Wide, Afternoon, L), std::string(255, 'a'));
  // A trail byte that looks like a quote or a letter stays part of its
  // character.
  EXPECT_EQ(FormatDateTimeText("\x82'\x82y yy", Afternoon, L), "\x82'\x82y 24");
}

TEST(DateFormatRules, WindowsPicturesKeepTheirLiterals) {
  TDateTimeLocale L;
  L.LongTimeFormat = xt::TranslateLocalePicture("HH 'h' mm 'o''clock' \"s\" / :");
  EXPECT_EQ(FormatDateTimeText("tt", Afternoon, L), "14 h 07 o'clock \"9\" / :");
  L.ShortDateFormat = xt::TranslateLocalePicture("yyyy年M月d日", nullptr);
  EXPECT_EQ(FormatDateTimeText("c", Midnight, L), "2005年1月2日");
}

// xtFileDate through the host, with its stamps formatted as Windows turns
// them into local time.
class FileDateTest : public xttest::HostTest {};

std::string Expected(const FILETIME& Stamp) {
  FILETIME Local;
  SYSTEMTIME T;
  FileTimeToLocalFileTime(&Stamp, &Local);
  FileTimeToSystemTime(&Local, &T);
  char Text[64];
  snprintf(Text, sizeof Text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", T.wYear, T.wMonth,
           T.wDay, T.wHour, T.wMinute, T.wSecond, T.wMilliseconds);
  return Text;
}

FILETIME Utc(WORD Y, WORD Mo, WORD D, WORD H, WORD Mi, WORD S, WORD Ms) {
  SYSTEMTIME T{Y, Mo, 0, D, H, Mi, S, Ms};
  FILETIME F;
  SystemTimeToFileTime(&T, &F);
  return F;
}

TEST_F(FileDateTest, WritesTheThreeStampsInOrder) {
  xttest::TempDir Dir;
  const std::string File = Dir.File("stamped.txt");
  xttest::WriteFileBytes(File, "x");
  const FILETIME WriteStamp = Utc(2024, 3, 5, 14, 7, 9, 120);
  const FILETIME Accessed = Utc(2023, 7, 1, 23, 59, 58, 0);
  {
    HANDLE H = CreateFileA(File.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(H, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(SetFileTime(H, nullptr, &Accessed, &WriteStamp));
    CloseHandle(H);
  }
  FILETIME Creation{}, Access{}, Write{};
  {
    HANDLE H = CreateFileA(File.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    ASSERT_TRUE(GetFileTime(H, &Creation, &Access, &Write));
    CloseHandle(H);
  }
  ASSERT_TRUE(Run(90, {File, "yyyy-mm-dd hh:nn:ss.zzz", "D"}));
  const xttest::Writes Want = {{"D0", Expected(Creation)},
                               {"D1", Expected(WriteStamp)},
                               {"D2", Expected(Accessed)}};
  EXPECT_EQ(Written(), Want);

  // A file that another program holds without sharing: "False" only.
  HANDLE Held = CreateFileA(File.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(Held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(Run(90, {File, "c", "D"}));
  CloseHandle(Held);
  EXPECT_EQ(Written(), (xttest::Writes{{"D", "False"}}));
}

TEST_F(FileDateTest, AMissingFileOrAFolderIsABadArgument) {
  xttest::TempDir Dir;
  for (const std::string& Path : {Dir.File("missing.txt"), Dir.Path()}) {
    EXPECT_FALSE(Run(90, {Path, "c", "D"}));
    EXPECT_EQ(Written(), (xttest::Writes{{"LastError", "Invalid \"xtFileDate\" action arguments"},
                                         {"D", "False"}}));
  }
}

}  // namespace
