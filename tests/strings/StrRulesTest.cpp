// The cutting rule and the character-wise rules of the string actions,
// called directly. The double-byte cases use a lead-byte test shaped like
// code page 932 (lead bytes 81-9F and E0-FC), so they run in any code page.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "UStrCut.h"
#include "UStrRules.h"

namespace {

bool SingleByte(unsigned char) { return false; }
bool Like932(unsigned char B) { return (B >= 0x81 && B <= 0x9F) || (B >= 0xE0 && B <= 0xFC); }

struct CutCase {
  const char* Text;
  int64_t Start, Count;
  const char* Want;
};

TEST(Cut, FollowsTheRuleInItsOrder) {
  const CutCase Cases[] = {
      {"", 1, 5, ""},              // empty text
      {"", -3, -3, ""},
      {"abcdef", 1, 2, "ab"},
      {"abcdef", 2, 3, "bcd"},
      {"abcdef", 0, 2, "ab"},      // a start below 1 counts as 1 ...
      {"abcdef", -5, 2, "ab"},     // ... without shortening the count
      {"abcdef", INT32_MIN, 3, "abc"},
      {"abcdef", 6, 1, "f"},
      {"abcdef", 7, 1, ""},        // beyond the last position
      {"abcdef", 7, -1, ""},
      {"abcdef", 3, -1, ""},       // negative count
      {"abcdef", 3, 0, ""},
      {"abcdef", 3, 4, "cdef"},
      {"abcdef", 3, 100, "cdef"},  // the rest
      {"abcdef", 1, INT32_MAX, "abcdef"},
      {"abcdef", 6 - int64_t{INT32_MIN} + 1, INT32_MIN, ""},
      {"abcdef", 6 - int64_t{INT32_MAX} + 1, INT32_MAX, "abcdef"},
      {"\x82\xa0\x82\xa2", 2, 2, "\xa0\x82"},  // bytes, even inside a character
  };
  for (const CutCase& C : Cases)
    EXPECT_EQ(xt::Cut(C.Text, C.Start, C.Count), C.Want)
        << '"' << C.Text << "\" " << C.Start << ' ' << C.Count;
}

struct QuoteCase {
  const char* Text;
  char Quote;
  const char* Want;
};

TEST(Unquote, FollowsItsFourSteps) {
  const QuoteCase Cases[] = {
      {"", '\'', ""},
      {"abc", '\'', "abc"},
      {"a'b'", '\'', "a'b'"},
      {"'abc'", '\'', "abc"},
      {"'a''b'", '\'', "a'b"},
      {"'ab'cd", '\'', "ab"},
      {"'ab'cd'", '\'', "ab"},
      {"''", '\'', ""},
      {"''''", '\'', "'"},
      {"'", '\'', ""},
      {"'abc", '\'', "'abc"},
      {"''abc", '\'', "''abc"},
      {"'''abc", '\'', "'''abc"},  // a doubled quote, no closing quote
      {"''abc'", '\'', ""},      // empty content, the text ends with a quote
      {"'ab''", '\'', "ab"},
      {"'ab'''", '\'', "ab'"},
      {"'a", '\'', "'a"},
      {"xaxxbx", 'x', "axb"},
      {"\"say \"\"hi\"\"\"", '"', "say \"hi\""},
  };
  for (const QuoteCase& C : Cases)
    EXPECT_EQ(xt::UnquoteText(C.Text, C.Quote, SingleByte), C.Want) << C.Text;
}

TEST(Quote, DoublesEveryQuoteCharacter) {
  EXPECT_EQ(xt::QuoteText("it's", '\'', SingleByte), "'it''s'");
  EXPECT_EQ(xt::QuoteText("", '\'', SingleByte), "''");
  EXPECT_EQ(xt::QuoteText("axb", 'x', SingleByte), "xaxxbx");
  EXPECT_EQ(xt::QuoteText("''", '\'', SingleByte), "''''''");
  // Unquoting undoes quoting.
  for (const char* Text : {"", "'", "''", "a'b", "'ab'cd", "x''y'"})
    EXPECT_EQ(xt::UnquoteText(xt::QuoteText(Text, '\'', SingleByte), '\'', SingleByte),
              Text);
}

TEST(DoubleByte, QuoteBytesInsideCharactersAreNotQuotes) {
  // 0x5C (backslash) is also the second byte of the character 95 5C.
  EXPECT_EQ(xt::QuoteText("\x95\\", '\\', Like932), "\\\x95\\\\");
  EXPECT_EQ(xt::QuoteText("a\\\x95\\", '\\', Like932), "\\a\\\\\x95\\\\");
  EXPECT_EQ(xt::QuoteText("a\\\x95\\", '\\', SingleByte), "\\a\\\\\x95\\\\\\");
  // A lead byte at the very end stands alone.
  EXPECT_EQ(xt::QuoteText("a\x95", '\x95', Like932), "\x95" "a\x95\x95\x95");

  EXPECT_EQ(xt::UnquoteText("\\\x95\\\\", '\\', Like932), "\x95\\");
  // Ends with the byte 5C, but its last character is 95 5C: not closed and
  // not ending with a quote, so unchanged.
  EXPECT_EQ(xt::UnquoteText("\\ab\x95\\", '\\', Like932), "\\ab\x95\\");
  EXPECT_EQ(xt::UnquoteText("\\ab\x95\\", '\\', SingleByte), "ab\x95");
  // Opens with a character whose second byte is the quote: unchanged.
  EXPECT_EQ(xt::UnquoteText("\x95\\ab\\", '\\', Like932), "\x95\\ab\\");
  // Content ending in a double-byte character, then a doubled quote.
  EXPECT_EQ(xt::UnquoteText("\\a\x95\\\\\\", '\\', Like932), "a\x95\\");
  // The quote as the first byte of a character is not a quote either.
  EXPECT_EQ(xt::UnquoteText("'\x82'x'", '\'', Like932), "\x82'x");
}

TEST(DoubleByte, TrailBytesAndLastCharacters) {
  const std::string Text = "a\x82\xa0\x82\xa2" "b\x95";
  const bool Trail[] = {false, false, true, false, true, false, false};
  for (size_t I = 0; I < Text.size(); ++I)
    EXPECT_EQ(xt::IsTrailByteAt(Text, I, Like932), Trail[I]) << I;
  EXPECT_EQ(xt::LastCharStart(Text, Like932), 6u);
  EXPECT_EQ(xt::LastCharStart("a\x82\xa0", Like932), 1u);
  EXPECT_EQ(xt::LastCharStart("a\x82\xa0", SingleByte), 2u);
}

TEST(Reverse, KeepsDoubleByteCharactersWhole) {
  EXPECT_EQ(xt::ReverseText("", SingleByte), "");
  EXPECT_EQ(xt::ReverseText("abc", SingleByte), "cba");
  EXPECT_EQ(xt::ReverseText("a\x82\xa0" "b\x95\\", SingleByte), "\\\x95" "b\xa0\x82" "a");
  EXPECT_EQ(xt::ReverseText("a\x82\xa0" "b\x95\\", Like932), "\x95\\b\x82\xa0" "a");
  EXPECT_EQ(xt::ReverseText("\x82\xa0\x82", Like932), "\x82\x82\xa0");
}

TEST(Repeat, BuildsCopiesWithinTheLimit) {
  std::string Out = "stale";
  EXPECT_TRUE(xt::RepeatText("ab", 3, 100, Out));
  EXPECT_EQ(Out, "ababab");
  for (int32_t Count : {0, -1, INT32_MIN}) {
    Out = "stale";
    EXPECT_TRUE(xt::RepeatText("ab", Count, 100, Out));
    EXPECT_EQ(Out, "");
  }
  EXPECT_TRUE(xt::RepeatText("", 5, 100, Out));
  EXPECT_EQ(Out, "");
  EXPECT_TRUE(xt::RepeatText("abcd", 25, 100, Out));
  EXPECT_EQ(Out.size(), 100u);
  Out = "stale";
  EXPECT_FALSE(xt::RepeatText("abcd", 26, 100, Out));
  EXPECT_EQ(Out, "");
  // 4 x 1073741825 wraps to 4 in 32-bit arithmetic; it must not pass.
  EXPECT_FALSE(xt::RepeatText("abcd", 1073741825, SIZE_MAX, Out));
  EXPECT_EQ(Out, "");
  // More than a 32-bit process can hold: fails cleanly.
  EXPECT_FALSE(xt::RepeatText("a", INT32_MAX, SIZE_MAX, Out));
  EXPECT_EQ(Out, "");
}

}  // namespace
