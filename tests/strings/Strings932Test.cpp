// The string actions that treat double-byte characters as units, through
// tlExecAction in the stand-in host, with the system ANSI code page 932.
// The texts are cp932 bytes: 82 A0 is HIRAGANA A, 82 A2 HIRAGANA I, 95 5C
// the kanji "table" (its second byte is the backslash), 81 40 the
// ideographic space, and A2 alone a half-width katakana.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostTest.h"

namespace {

using xttest::HostTest;
using xttest::Writes;

#define HA "\x82\xa0"
#define HI "\x82\xa2"
#define HYO "\x95\x5c"
#define ISP "\x81\x40"

struct Case {
  int32_t Id;
  std::vector<std::string> Params;  // without the result variable
  std::string Want;
};

class Strings932Test : public HostTest {
 protected:
  void CheckAll(const std::vector<Case>& Cases) {
    for (const Case& C : Cases) {
      std::vector<std::string> Params = C.Params;
      Params.push_back("Out");
      EXPECT_EQ(Exec(C.Id, Params), 1u) << C.Id << ' ' << C.Params[0];
      EXPECT_EQ(Written(), (Writes{{"Out", C.Want}})) << C.Id << ' ' << C.Params[0];
    }
  }
};

TEST_F(Strings932Test, CodePageIsDoubleByte) {
  ASSERT_EQ(GetACP(), 932u);
  ASSERT_TRUE(IsDBCSLeadByte(0x82));
  ASSERT_FALSE(IsDBCSLeadByte(0x5c));
}

TEST_F(Strings932Test, EndsDoesNotStartInsideACharacter) {
  CheckAll({
      {2, {HA HI, HI}, "True"},
      {2, {HA HI, "\xa2"}, "False"},  // would start on the second byte of HI
      {2, {HYO, "\\"}, "False"},      // the same for the backslash in HYO
      {2, {"a" HYO "\\", "\\"}, "True"},
      {2, {HA HI, HA HI}, "True"},
      {2, {HA HI, ""}, "False"},
      {1, {HA HI, HA}, "True"},
      {1, {HA HI, HI}, "False"},
      {1, {HA HI, ""}, "True"},
  });
}

TEST_F(Strings932Test, QuotingSkipsBytesInsideCharacters) {
  CheckAll({
      {3, {HYO, "\\"}, "\\" HYO "\\"},
      {3, {"a\\" HYO, "\\"}, "\\a\\\\" HYO "\\"},
      {3, {ISP "@", "@"}, "@" ISP "@@@"},
      {3, {HA "'", "'"}, "'" HA "''" "'"},
      {4, {"\\" HYO "\\", "\\"}, HYO},
      // The last byte is a backslash but the last character is HYO: there
      // is no closing quote and the text does not end with one.
      {4, {"\\ab" HYO, "\\"}, "\\ab" HYO},
      {4, {HYO "ab\\", "\\"}, HYO "ab\\"},  // does not open with a quote
      {4, {"\\a" HYO "\\\\", "\\"}, "a" HYO},
      {4, {"\\" HYO "\\\\x\\", "\\"}, HYO "\\x"},
      {4, {"@" ISP "@@@", "@"}, ISP "@"},
      {4, {"'" HA "''" HI "'", "'"}, HA "'" HI},
      // A lead byte may serve as the quote; where it opens a character it
      // is not one, so the quoted text opens with the character 82 61.
      {3, {"a" HA, "\x82"}, "\x82" "a" HA "\x82"},
      {4, {"\x82" "a" HA "\x82", "\x82"}, "\x82" "a" HA "\x82"},
  });
}

TEST_F(Strings932Test, ReversingMovesCharactersWhole) {
  CheckAll({
      {6, {"a" HA "b" HI}, HI "b" HA "a"},
      {6, {HYO "!"}, "!" HYO},
      {6, {HA HI HYO}, HYO HI HA},
      {6, {"a\x82"}, "\x82" "a"},  // a lead byte at the end stands alone
      {6, {"\xa2" "b"}, "b\xa2"},  // a single-byte katakana
  });
}

TEST_F(Strings932Test, TrimmingWorksOnCharacters) {
  CheckAll({
      {10, {" \t" ISP HA " \r\n"}, ISP HA},  // the ideographic space stays
      {10, {"  " HYO "  "}, HYO},
      {11, {"  " HYO "  "}, HYO "  "},
      {12, {"  " HYO "  "}, "  " HYO},
      {10, {ISP}, ISP},
  });
}

TEST_F(Strings932Test, CuttingAndAppendingCountBytes) {
  CheckAll({
      {7, {HA HI, "1"}, "\x82"},
      {7, {HA HI, "2"}, HA},
      {8, {HA HI, "1"}, "\xa2"},
      {9, {HA HI, "2", "2"}, "\xa0\x82"},
      {5, {HA, "3"}, HA HA HA},
      {16, {HYO, "\\"}, HYO},  // byte for byte: the last byte matches
      {17, {HA, "\x82"}, HA},
      {16, {HA, HI}, HA HI},
  });
}

TEST_F(Strings932Test, RandomPickKeepsCharactersWhole) {
  // 83 7C is KATAKANA PO: its second byte has the code of "|".
  for (int Draw = 0; Draw < 24; ++Draw) {
    ASSERT_EQ(Exec(14, {"\x83\x7c|x", "Out"}), 1u);
    const std::string Got = Host.Value("Out");
    EXPECT_TRUE(Got == "\x83\x7c" || Got == "x") << Draw;
  }
}

}  // namespace
