// The date actions under the double-byte ANSI code page 932, with short date
// patterns holding double-byte characters whose second byte is a pattern
// letter: such a character is copied whole and never read as a letter. The
// program has a Wine prefix of its own, since it changes the regional
// settings (and restores them).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "DateTestSupport.h"
#include "HostTest.h"

namespace {

using xttest::Writes;

using xttest::Shown;

std::string ShortDatePattern() { return xttest::LocaleText(LOCALE_SSHORTDATE); }

class DateCodePage : public xttest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_EQ(GetACP(), 932u);
  }
  void TearDown() override {
    SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, Saved.c_str());
  }
  std::string Saved = ShortDatePattern();
};

TEST_F(DateCodePage, TheLocalesOwnPatternWritesAndReads) {
  ASSERT_TRUE(Run(111, {"2024", "3", "2", "R"}));
  EXPECT_EQ(Wrote("R"), Shown(2024, 3, 2));
  ASSERT_TRUE(Run(112, {Shown(2024, 12, 31), "Y", "M", "D", "R"}));
  EXPECT_EQ(Written(), (Writes{{"Y", "2024"}, {"M", "12"}, {"D", "31"}, {"R", "True"}}));
}

TEST_F(DateCodePage, DoubleByteCharactersInThePatternStayWhole) {
  // "\x93\x64" (a kanji whose second byte is "d") before the year part, and
  // "\x93\x79" (second byte "y") and "\x89\x4D" (second byte "M") after it.
  const char* Patterns[] = {"\x93\x64yyyy/M/d", "yyyy/MM/dd\x93\x79",
                            "\x89\x4D" "yyyy/M/d\x93\x79"};
  for (const char* Pattern : Patterns) {
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, Pattern));
    ASSERT_EQ(ShortDatePattern(), Pattern);
    for (int Year : {1601, 2024, 9999}) {
      ASSERT_TRUE(Run(111, {std::to_string(Year), "3", "2", "R"}));
      EXPECT_EQ(Wrote("R"), Shown(Year, 3, 2)) << Pattern;
    }
    // The order is year, month, day: the trail bytes are no letters.
    ASSERT_TRUE(Run(112, {"2024/3/2", "Y", "M", "D", "R"})) << Pattern;
    EXPECT_EQ(Written(), (Writes{{"Y", "2024"}, {"M", "3"}, {"D", "2"}, {"R", "True"}}))
        << Pattern;
  }
}

}  // namespace
