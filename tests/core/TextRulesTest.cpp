// The shared text rules, called directly.
#include <gtest/gtest.h>

#include <cstdio>

#include <windows.h>

#include "UUtilities.h"

namespace {

using xt::TArrayStrings;

// Value only matters when Ok is true; the rows that must be refused carry a 0 there.
struct IntCase {
  const char* Text;
  bool Ok;
  int32_t Value;
};

TEST(IntegerText, AcceptsOnlyTheIntegerTextForms) {
  const IntCase Cases[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"007", true, 7},
      {"+5", true, 5},
      {"-5", true, -5},
      {"   12", true, 12},
      {"  -12", true, -12},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"$FF", true, 255},
      {"$ff", true, 255},
      {"xFF", true, 255},
      {"XfF", true, 255},
      {"0x10", true, 16},
      {"0X10", true, 16},
      {"$FFFFFFFF", true, -1},
      {"$80000000", true, INT32_MIN},
      {"-$1", true, -1},
      {"+$10", true, 16},
      {"$000000001", true, 1},   // leading zeros are not significant
      {"$100000000", false, 0},  // nine significant digits
      {"$", false, 0},
      {"0x", false, 0},
      {"x", false, 0},
      {"-", false, 0},
      {"+", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"- 5", false, 0},
      {"5 ", false, 0},
      {"\t5", false, 0},
      {"5a", false, 0},
      {"$G", false, 0},
      {"1.5", false, 0},
      {"--5", false, 0},
      {"00x5", false, 0},
      {"0x-5", false, 0},
  };
  for (const IntCase& C : Cases) {
    // A start value that no row expects, so a parse that reports success without storing a number
    // is noticed.
    int32_t Value = 12345;
    EXPECT_EQ(xt::TryParseIntegerText(C.Text, Value), C.Ok) << '"' << C.Text << '"';
    if (C.Ok) {
      EXPECT_EQ(Value, C.Value) << '"' << C.Text << '"';
    }
    // The fallback -77 is no row's value either, so it cannot be mistaken for a parsed result.
    EXPECT_EQ(xt::IntegerTextOr(C.Text, -77), C.Ok ? C.Value : -77);
  }
}

TEST(IntegerText, EveryDecimalRoundTripsAcrossTheRange) {
  char Buffer[32];
  // The step of 2031647 gives a little over two thousand values from the lowest number up. The
  // 64-bit counter lets the last addition pass INT32_MAX without overflowing.
  for (int64_t V = INT32_MIN; V <= INT32_MAX; V += 65537 * 31) {
    std::snprintf(Buffer, sizeof Buffer, "%lld", static_cast<long long>(V));
    int32_t Got = 0;
    ASSERT_TRUE(xt::TryParseIntegerText(Buffer, Got)) << Buffer;
    ASSERT_EQ(Got, V);
    // The hexadecimal form carries the 32-bit pattern, so -1 is written as $FFFFFFFF and has to
    // come back as -1.
    std::snprintf(Buffer, sizeof Buffer, "$%X", static_cast<unsigned>(V));
    ASSERT_TRUE(xt::TryParseIntegerText(Buffer, Got)) << Buffer;
    ASSERT_EQ(Got, static_cast<int32_t>(V));
  }
}

TEST(SplitString, KeepsEveryPieceUntrimmed) {
  // An empty text still gives one empty piece, never an empty list.
  EXPECT_EQ(xt::SplitString(",", ""), (TArrayStrings{""}));
  EXPECT_EQ(xt::SplitString(",", ",a,"), (TArrayStrings{"", "a", ""}));
  EXPECT_EQ(xt::SplitString(",", "a,,b"), (TArrayStrings{"a", "", "b"}));
  // The separator counts as a whole: the single bar in "b|c" does not split.
  EXPECT_EQ(xt::SplitString("||", "a||b|c"), (TArrayStrings{"a", "b|c"}));
  // An empty separator splits nothing and returns the text in one piece.
  EXPECT_EQ(xt::SplitString("", "a,b"), (TArrayStrings{"a,b"}));
  EXPECT_EQ(xt::SplitString(",", " a , b "), (TArrayStrings{" a ", " b "}));
  // Separators are matched with case, so "Ab" stays in the first piece and only "ab" splits.
  EXPECT_EQ(xt::SplitString("ab", "xAbyabz"), (TArrayStrings{"xAby", "z"}));
}

TEST(Lines, BreakAtCrLfCrOrLfAndStopAtZero) {
  using L = TArrayStrings;
  EXPECT_EQ(xt::SplitLines(""), L{});
  EXPECT_EQ(xt::SplitLines("a"), L{"a"});
  // A break ends a line and does not begin another, so a final one adds no empty line.
  EXPECT_EQ(xt::SplitLines("a\r\n"), L{"a"});
  EXPECT_EQ(xt::SplitLines("a\r\nb\rc\nd"), (L{"a", "b", "c", "d"}));
  EXPECT_EQ(xt::SplitLines("a\n\nb\n"), (L{"a", "", "b"}));
  EXPECT_EQ(xt::SplitLines("a\n\r"), (L{"a", ""}));  // LF, then a lone CR
  EXPECT_EQ(xt::SplitLines("\r\n\r\n"), (L{"", ""}));
  // The length is given because the std::string constructor would otherwise stop at the zero byte
  // itself, and SplitLines would never meet it.
  EXPECT_EQ(xt::SplitLines(std::string("a\nb\0c\nd", 7)), (L{"a", "b"}));
}

TEST(TrueWords, AreOneTrueAndCheckedInAnyCase) {
  // The words are compared whole and without trimming, so "true " and "11" are refused below.
  for (const char* T : {"1", "true", "TRUE", "True", "Checked", "cHeCkEd"})
    EXPECT_TRUE(xt::IsTrueText(T)) << T;
  for (const char* F : {"yes", "0", " true", "true ", "", "11", "truee"})
    EXPECT_FALSE(xt::IsTrueText(F)) << F;
}

TEST(HostColor, ReadsAndWritesRgbTexts) {
  // Red is in the lowest byte, as in a COLORREF: 255 + 128 * 256 is 0x80FF.
  EXPECT_EQ(xt::ParseHostColor("255,128,0"), 0x0080FFu);
  EXPECT_EQ(xt::ParseHostColor("  10, 20, 30 \t"), 10u + 20u * 256 + 30u * 65536);
  // Anything but exactly three parts gives 0, which is also the value of black.
  EXPECT_EQ(xt::ParseHostColor("1,2"), 0u);
  EXPECT_EQ(xt::ParseHostColor("1,2,3,4"), 0u);
  EXPECT_EQ(xt::ParseHostColor("$FF,0,0"), 255u);
  EXPECT_EQ(xt::ParseHostColor("10 ,20,30"), 20u * 256 + 30u * 65536);  // "10 " is no number
  // Parts are not limited to 255. The 256 in red carries into the next byte and equals 1 in green.
  EXPECT_EQ(xt::ParseHostColor("256,0,0"), xt::ParseHostColor("0,1,0"));
  // A -1 has all 32 bits set and so fills every byte, whatever the other parts hold.
  EXPECT_EQ(xt::ParseHostColor("-1,0,0"), 0xFFFFFFFFu);
  // Only the three low bytes are written; the top byte does not show in the text.
  EXPECT_EQ(xt::FormatHostColor(0xFFFFFFFFu), "255,255,255");
  EXPECT_EQ(xt::FormatHostColor(0x0080FFu), "255,128,0");
  EXPECT_EQ(xt::FormatHostColor(0u), "0,0,0");
}

TEST(FormatText, FillsEachPlaceholderInOrder) {
  EXPECT_EQ(xt::FormatText("Invalid \"%s\" action arguments", {"xtSetVar"}),
            "Invalid \"xtSetVar\" action arguments");
  // An inserted text is not searched again, so a "%s" that comes in as an argument stays as it is.
  EXPECT_EQ(xt::FormatText("%s=%s", {"a", "%s"}), "a=%s");
  EXPECT_EQ(xt::FormatText("100%% %s", {"x"}), "100% x");
}

TEST(Random, FollowsTheFixedSequenceFromZero) {
  xt::RandomSeed(0);
  // State 1 after the first step: 1 * 3 / 2^32 rounds down to 0.
  EXPECT_EQ(xt::RandomBelow(3), 0u);
  EXPECT_EQ(xt::RandomState(), 1u);
  // Each step multiplies the state by 134775813 and adds 1, modulo 2^32, and the result is the
  // high half of state times limit. From state 1 the next state is 134775814, and the limit 2^31
  // yields half of it, 67387907.
  EXPECT_EQ(xt::RandomBelow(0x80000000u), (134775814ull * 0x80000000ull) >> 32);
  EXPECT_EQ(xt::RandomState(), 134775814u);
  const uint32_t Next = 134775814u * 134775813u + 1u;
  // A random byte is the top 8 bits of the new state.
  EXPECT_EQ(xt::RandomByte(), Next >> 24);
}

TEST(Trim, WorksOnCharactersAndKeepsTheMiddle) {
  // Control characters such as 0x01 and 0x1F count as blanks at the ends, just like spaces and
  // tabs.
  EXPECT_EQ(xt::TrimText(" \t\r\n a b \x01\x1f "), "a b");
  EXPECT_EQ(xt::TrimLeftText("  a  "), "a  ");
  EXPECT_EQ(xt::TrimRightText("  a  "), "  a");
  EXPECT_EQ(xt::TrimText("    "), "");
  EXPECT_EQ(xt::TrimText(""), "");
  // 0xE9 is negative where char is signed; a signed comparison with the space would trim it away.
  EXPECT_EQ(xt::TrimText("\xe9t\xe9"), "\xe9t\xe9");
  EXPECT_EQ(xt::TrimText(" \xe9 "), "\xe9");
}

TEST(SystemMessage, DropsTrailingBlanksAndFullStops) {
  const std::string Text = xt::SystemErrorText(5);  // access denied
  ASSERT_FALSE(Text.empty());
  EXPECT_NE(Text.back(), '.');
  // Cast to unsigned because a localised message may end in a character above 127.
  EXPECT_GT(static_cast<unsigned char>(Text.back()), 32);
  EXPECT_EQ(xt::InvalidArgumentsText("xtSetVar"), "Invalid \"xtSetVar\" action arguments");
  EXPECT_EQ(xt::FileNotExistsText("C:\\x y"), "The file \"C:\\x y\" not exists");
}

TEST(TempPaths, AreNewGuidNamesInTheTemporaryFolder) {
  const std::string Guid = xt::CreateGuidString();
  // 32 hexadecimal digits, 4 hyphens and 2 braces. The opening brace moves the hyphens to
  // positions 9, 14, 19 and 24.
  ASSERT_EQ(Guid.size(), 38u);
  EXPECT_EQ(Guid.front(), '{');
  EXPECT_EQ(Guid.back(), '}');
  for (size_t I : {9u, 14u, 19u, 24u}) EXPECT_EQ(Guid[I], '-');
  for (char C : Guid.substr(1, 36))
    EXPECT_TRUE(C == '-' || (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F')) << Guid;

  char Folder[MAX_PATH];
  // GetTempPathA fills the buffer and returns the length without the terminator; as an argument it
  // runs before the constructor reads Folder.
  const std::string Temp(Folder, GetTempPathA(MAX_PATH, Folder));
  const std::string Txt = xt::MakeTempFilePath("txt");
  EXPECT_EQ(Txt.substr(0, Temp.size()), Temp);
  EXPECT_EQ(Txt.size(), Temp.size() + 38 + 4);
  EXPECT_EQ(Txt.substr(Txt.size() - 4), ".txt");
  // The dot is always added, so an extension that brings its own ends up with two.
  EXPECT_EQ(xt::MakeTempFilePath(".txt").substr(Temp.size() + 38), "..txt");
  EXPECT_EQ(xt::MakeTempFilePath("").size(), Temp.size() + 38);
  // A blank extension counts as none and adds no dot either.
  EXPECT_EQ(xt::MakeTempFilePath("   ").size(), Temp.size() + 38);
  EXPECT_NE(xt::MakeTempFilePath(""), xt::MakeTempFilePath(""));
  // Only a name is made; no file is created for it.
  EXPECT_FALSE(xt::FileExists(Txt));
}

TEST(FileTest, NeedsAnExistingFileNotAFolder) {
  char Folder[MAX_PATH];
  const std::string Temp(Folder, GetTempPathA(MAX_PATH, Folder));
  EXPECT_FALSE(xt::FileExists(Temp));
  const std::string Path = xt::MakeTempFilePath("tmp");
  ASSERT_TRUE(xt::WriteTextLines(Path, {"a", "", "b"}));
  EXPECT_TRUE(xt::FileExists(Path));
  // The path is used as given; a leading space is not trimmed away.
  EXPECT_FALSE(xt::FileExists(" " + Path));
  std::string Data;
  ASSERT_TRUE(xt::ReadWholeFile(Path, Data));
  // Every line is closed with CR LF, the last one too, and an empty line is just the break.
  EXPECT_EQ(Data, "a\r\n\r\nb\r\n");
  DeleteFileA(Path.c_str());
  EXPECT_FALSE(xt::ReadWholeFile(Path, Data));
}

}  // namespace
