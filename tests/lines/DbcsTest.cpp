// The line searches and the filters in the double-byte code page 932, through
// tlExecAction. Japanese texts are written as cp932 bytes: "\x82\xa0" is
// HIRAGANA A, "\x83\x5c" is KATAKANA SO (its trail byte is "\"), "\x82\x60"
// and "\x82\x81" are FULLWIDTH A and a, "\x82\x61" is FULLWIDTH B (its trail
// byte is "a"), "\x81\x40" is the IDEOGRAPHIC SPACE.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostTest.h"
#include "ULineSearch.h"

namespace {

using xttest::HostTest;
using xttest::Writes;

constexpr int32_t kExtractAlphaNum = 21, kExtractChars = 18, kLineNumber = 22,
                  kLineNumberEx = 23;

class DbcsTest : public HostTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetACP(), 932u) << "this program needs the Japanese code page";
    HostTest::SetUp();
  }
};

TEST_F(DbcsTest, TheSystemKnowsTheLeadBytes) {
  EXPECT_TRUE(IsDBCSLeadByteEx(CP_ACP, 0x82));
  EXPECT_TRUE(IsDBCSLeadByteEx(CP_ACP, 0x83));
  EXPECT_FALSE(IsDBCSLeadByteEx(CP_ACP, 'a'));
  EXPECT_FALSE(IsDBCSLeadByteEx(CP_ACP, 0xa0));
  // The locale's upper case maps fullwidth letters as whole characters.
  EXPECT_EQ(xt::UpperCaseText("\x82\x81" "a\x82\x61"), "\x82\x60" "A\x82\x61");
}

struct LineCase {
  const char* Source;
  const char* Search;
  const char* Flag;
  const char* Result;
  bool Answer;
};

TEST_F(DbcsTest, TextIsFoundOnlyAtCharacterBoundaries) {
  const LineCase Cases[] = {
      // The trail byte of SO is a backslash: not a character of its own.
      {"\x83\x5c", "\\", "1", "False", false},
      {"\x83\x5c", "\\", "", "False", false},
      {"\x83\x5c\x83\x5c\\", "\\", "1", "1", true},
      {"\x83\x5c\r\n\x83\x5c\x83\x5c\r\na\\", "\\", "", "3", true},
      // The bytes of a trail and the next lead, then the same at a boundary.
      {"\x82\xa0\x82\xa2\r\n\xa0\x82\xa2", "\xa0\x82", "1", "2", true},
      {"\x82\xa0\x82\xa2", "\x82\xa2", "1", "1", true},
      {"\x82\xa0\x82\xa2", "\x82\xa0\x82\xa2", "", "1", true},
      // FULLWIDTH B holds the byte "a", which is not a letter here.
      {"\x82\x61", "a", "1", "False", false},
      {"\x82\x61", "A", "", "False", false},
      {"\x82\x61\r\n\x82\x61" "a", "A", "", "2", true},
      // Case ignored: fullwidth letters and ASCII letters alike.
      {"x\r\n\x82\x60", "\x82\x81", "", "2", true},
      {"x\r\n\x82\x60", "\x82\x81", "true", "False", false},
      {"\x82\xa0 abc", "ABC", "", "1", true},
      // A lead byte just before a break does not take the break with it.
      {"\x82\r\nabc", "ABC", "", "2", true},
      {"\x82\rX", "x", "", "2", true},
      {"\x82\nX", "X", "1", "2", true},
      // The ideographic space is not blank.
      {"a\r\nb\x81\x40" "c", "\x81\x40", "", "2", true},
      {"\x81\x40", "\x81\x40", "", "1", true},
  };
  for (const LineCase& C : Cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(C.Source)) + " / " +
                 testing::PrintToString(std::string(C.Search)) + " / " + C.Flag);
    EXPECT_EQ(Run(kLineNumber, {C.Source, C.Search, C.Flag, "R"}), C.Answer);
    EXPECT_EQ(Written(), (Writes{{"R", C.Result}}));
  }
  // Blanks of the ASCII range still make a blank search text.
  EXPECT_TRUE(Run(kLineNumber, {"\x82\xa0", " \t", "", "R"}));
  EXPECT_EQ(Written(), Writes{});
}

TEST_F(DbcsTest, LineNumberExOverAFileInTheCodePage) {
  xttest::TempDir Dir;
  const std::string File = Dir.File("\x82\xa0.txt");  // a Japanese file name
  xttest::WriteFileBytes(File,
                         "\x83\x5c\x83\x5c\r\n"   // 1: only trail backslashes
                         "a\\b\r\n"               // 2
                         "\x82\x61\\\n"           // 3: FULLWIDTH B, then "\"
                         "\x82\r"                 // 4: a lone lead byte
                         "\\\r\n");               // 5
  ASSERT_TRUE(xttest::PathExists(File));
  EXPECT_TRUE(Run(kLineNumberEx, {File, "\\", "1", "L", "C"}));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"L0", "2"}, {"L1", "3"}, {"L2", "5"}, {"C", "3"}}));
  EXPECT_FALSE(Run(kLineNumberEx, {File, "B", "", "L", "C"}));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"L0", "2"}, {"C", "1"}}));
  EXPECT_FALSE(Run(kLineNumberEx, {File, "\x82\x81", "", "L", "C"}));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"C", "0"}}));
}

TEST_F(DbcsTest, CaseIgnoredLineByLine) {
  // Lines of single-byte characters only, and lines with double-byte ones.
  const std::string Source =
      "abc\r\n"
      "\x82\x61\r\n"
      "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxa\x82\x81\x82\x61\r\n"
      "\x82\x81";
  EXPECT_FALSE(Run(kLineNumberEx, {Source, "A", "", "L", "C"}));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"L0", "1"}, {"L1", "3"}, {"C", "2"}}));
  EXPECT_TRUE(Run(kLineNumberEx, {Source, "\x82\x81", "", "L", "C"}));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"L0", "3"}, {"L1", "4"}, {"C", "2"}}));
  EXPECT_FALSE(Run(kLineNumberEx, {Source, "a\x82\x81\x82\x61", "", "L", "C"}));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"L0", "3"}, {"C", "1"}}));
  EXPECT_TRUE(Run(kLineNumberEx, {Source, "\x82\x81", "1", "L", "C"}));
  EXPECT_EQ(Written(), (Writes{{"C", "0"}, {"L0", "3"}, {"L1", "4"}, {"C", "2"}}));
}

// A file read in small pieces: double-byte characters and their lines meet
// the pieces' edges, and the results are those of the text held whole.
TEST_F(DbcsTest, FilePiecesKeepCharactersWhole) {
  xttest::TempDir Dir;
  const std::string File = Dir.File("pieces.txt");
  const std::string Text =
      "\x83\x5c\x83\x5c\r\na\\b\r\n\x82\x61\\\n\x82\r\\\r\n"
      "xxxxa\x82\x81\x82\x61\r\n\x82\x81\x82\xa0\x82\xa2\r\n\xa0\x82\xa2";
  xttest::WriteFileBytes(File, Text);
  const auto Lines = [](const std::string& Source, const char* Needle, const char* Flag) {
    std::vector<uint64_t> Found;
    xt::SearchSourceLines(Source.c_str(), Needle, Flag, [&](uint64_t Line) {
      Found.push_back(Line);
      return true;
    });
    return Found;
  };
  for (size_t Piece = 1; Piece <= 9; ++Piece) {
    xt::SetLinePieceSize(Piece);
    for (const char* Needle : {"\\", "B", "\x82\x81", "A", "\xa0\x82", "\x82\xa2"})
      for (const char* Flag : {"1", ""}) {
        SCOPED_TRACE(testing::Message() << "piece " << Piece << ", flag " << Flag << ", "
                                        << testing::PrintToString(std::string(Needle)));
        EXPECT_EQ(Lines(File, Needle, Flag), Lines(Text, Needle, Flag));
      }
  }
  xt::SetLinePieceSize(0);
  EXPECT_EQ(Lines(File, "\\", "1"), (std::vector<uint64_t>{2, 3, 5}));
}

TEST_F(DbcsTest, FiltersTestEachByteBySelf) {
  // The trail byte "a" of FULLWIDTH B is kept, its lead byte dropped.
  EXPECT_TRUE(Run(kExtractAlphaNum, {"\x82\x61" "1\x82\xa0", "R"}));
  EXPECT_EQ(Written(), (Writes{{"R", "a1"}}));
  EXPECT_TRUE(Run(kExtractChars, {"\x83\x5c" "a\\", "\\", "R"}));
  EXPECT_EQ(Written(), (Writes{{"R", "\\\\"}}));
}

}  // namespace
