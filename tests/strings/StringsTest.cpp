// The string actions 1 to 17 through tlExecAction in the stand-in host, in
// the single-byte code page 1252: the answer, and every variable written.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HostTest.h"

namespace {

using xttest::HostTest;
using xttest::Writes;

struct Case {
  int32_t Id;
  std::vector<std::string> Params;  // without the result variable
  std::string Want;
};

class StringsTest : public HostTest {
 protected:
  // Runs one case: answers true and writes exactly the result variable.
  void Check(const Case& C) {
    std::vector<std::string> Params = C.Params;
    Params.push_back("Out");
    std::string Shown;
    for (const std::string& P : C.Params) Shown += "\"" + P + "\" ";
    EXPECT_EQ(Exec(C.Id, Params), 1u) << C.Id << ' ' << Shown;
    EXPECT_EQ(Written(), (Writes{{"Out", C.Want}})) << C.Id << ' ' << Shown;
  }
  void CheckAll(const std::vector<Case>& Cases) {
    for (const Case& C : Cases) Check(C);
  }
  std::string Random(const std::string& List) {
    EXPECT_EQ(Exec(14, {List, "Pick"}), 1u);
    const Writes W = Written();
    EXPECT_EQ(W.size(), 1u);
    return W.empty() ? "<none>" : W[0].second;
  }
};

TEST_F(StringsTest, CodePageIsSingleByte) { ASSERT_EQ(GetACP(), 1252u); }

TEST_F(StringsTest, StartsAndEnds) {
  CheckAll({
      {1, {"Hello", "He"}, "True"},
      {1, {"Hello", "he"}, "False"},  // letter case counts
      {1, {"Hello", ""}, "True"},
      {1, {"", ""}, "True"},
      {1, {"Hello", "Hello"}, "True"},
      {1, {"He", "Hello"}, "False"},  // the piece is longer
      {1, {"", "a"}, "False"},
      {1, {"Hello", "Hellp"}, "False"},
      {2, {"Hello", "lo"}, "True"},
      {2, {"Hello", "LO"}, "False"},
      {2, {"Hello", ""}, "False"},
      {2, {"", ""}, "False"},
      {2, {"Hello", "xHello"}, "False"},
      {2, {"Hello", "Hello"}, "True"},
      {2, {"Hello", "l"}, "False"},
      {2, {"Hello", "o"}, "True"},
      // In a single-byte code page every byte is a character.
      {2, {"\x95\\", "\\"}, "True"},
  });
}

TEST_F(StringsTest, QuotingAndUnquoting) {
  CheckAll({
      {3, {"it's", "'"}, "'it''s'"},
      {3, {"", "'"}, "''"},
      {3, {"axb", "x"}, "xaxxbx"},
      {3, {"say \"hi\"", "\""}, "\"say \"\"hi\"\"\""},
      {3, {"abc", "''"}, "abc"},  // not one byte: unchanged
      {3, {"abc", ""}, "abc"},
      {3, {"", ""}, ""},
      {4, {"'abc'", "'"}, "abc"},
      {4, {"'a''b'", "'"}, "a'b"},
      {4, {"'ab'cd", "'"}, "ab"},
      {4, {"''", "'"}, ""},
      {4, {"''''", "'"}, "'"},
      {4, {"'", "'"}, ""},
      {4, {"'abc", "'"}, "'abc"},
      {4, {"''abc", "'"}, "''abc"},
      {4, {"'ab''", "'"}, "ab"},
      {4, {"", "'"}, ""},
      {4, {"abc'", "'"}, "abc'"},
      {4, {"xaxxbx", "x"}, "axb"},
      {4, {"'abc'", ""}, "'abc'"},
      {4, {"'abc'", "''"}, "'abc'"},
  });
}

TEST_F(StringsTest, Repeating) {
  CheckAll({
      {5, {"ab", "3"}, "ababab"},
      {5, {"ab", "$3"}, "ababab"},
      {5, {"ab", " 2"}, "abab"},
      {5, {"ab", "2 "}, ""},  // not an integer text: 0
      {5, {"ab", "abc"}, ""},
      {5, {"ab", "-1"}, ""},
      {5, {"ab", "0"}, ""},
      {5, {"", "5"}, ""},
      {5, {"ab", "1"}, "ab"},
  });
}

TEST_F(StringsTest, RepeatingBuildsLongTextsAsFarAsMemoryAllows) {
  // 8 bytes x 16,777,216: a 128 MiB text. The host keeps the value only in
  // the variable, so that the 32-bit process holds no more copies than
  // needed.
  Host.RecordValues = false;
  ASSERT_EQ(Exec(5, {"abcdefgh", "16777216", "Out"}), 1u);
  ASSERT_EQ(Host.Writes.size(), 1u);
  const std::string* Long = nullptr;
  for (const xthost::VariableWrite& Var : Host.Variables())
    if (Var.Name == "Out") Long = &Var.Value;
  ASSERT_NE(Long, nullptr);
  ASSERT_EQ(Long->size(), size_t{128} << 20);
  for (size_t At = 0; At < Long->size(); At += 8)
    ASSERT_EQ(Long->compare(At, 8, "abcdefgh"), 0) << At;
  Host.RemoveVariable("Out");
  Host.RecordValues = true;
  // A result no host text can hold (over 2,147,483,647 bytes), or one that
  // would wrap in 32 bits, or more than a 32-bit process has: the empty
  // text, and the action still answers true.
  for (const auto& P : std::vector<std::vector<std::string>>{
           {"ab", "1073741824"},
           {"abcd", "1073741825"},  // 4 x that wraps to 4 in 32 bits
           {"abc", "$7FFFFFFF"},
           {"x", "2147483647"}})
    Check({5, P, ""});
}

TEST_F(StringsTest, Reversing) {
  CheckAll({
      {6, {"abc"}, "cba"},
      {6, {""}, ""},
      {6, {"a"}, "a"},
      {6, {"ab c\r\n"}, "\n\rc ba"},
      {6, {"\x82\xa0z"}, "z\xa0\x82"},  // single-byte: bytes are characters
  });
}

TEST_F(StringsTest, LeftRightAndMiddle) {
  CheckAll({
      {7, {"abcdef", "2"}, "ab"},
      {7, {"abcdef", "10"}, "abcdef"},
      {7, {"abcdef", "x"}, "abcdef"},
      {7, {"abcdef", ""}, "abcdef"},
      {7, {"abcdef", "-1"}, ""},
      {7, {"abcdef", "0"}, ""},
      {7, {"abcdef", "2147483647"}, "abcdef"},
      {7, {"abcdef", "-2147483648"}, ""},
      {7, {"", "3"}, ""},
      {8, {"abcdef", "2"}, "ef"},
      {8, {"abcdef", "0"}, ""},
      {8, {"abcdef", "10"}, "abcdef"},
      {8, {"abcdef", "6"}, "abcdef"},
      {8, {"abcdef", "x"}, "abcdef"},
      {8, {"abcdef", "-1"}, ""},
      {8, {"abcdef", "2147483647"}, "abcdef"},
      {8, {"abcdef", "-2147483648"}, ""},
      {8, {"", "2"}, ""},
      {9, {"abcdef", "2", "3"}, "bcd"},
      {9, {"abcdef", "0", "2"}, "ab"},
      {9, {"abcdef", "-5", "2"}, "ab"},
      {9, {"abcdef", "7", "x"}, ""},
      {9, {"abcdef", "7", "1"}, ""},
      {9, {"abcdef", "6", "1"}, "f"},
      {9, {"abcdef", "3", "x"}, "cdef"},
      {9, {"abcdef", "x", "x"}, "abcdef"},
      {9, {"abcdef", "x", "2"}, "ab"},
      {9, {"abcdef", "2", "-1"}, ""},
      {9, {"abcdef", "2", "0"}, ""},
      {9, {"abcdef", "$2", "$3"}, "bcd"},
      {9, {"abcdef", "-2147483648", "2147483647"}, "abcdef"},
      {9, {"abcdef", "2147483647", "2147483647"}, ""},
  });
}

TEST_F(StringsTest, Trimming) {
  CheckAll({
      {10, {"\t a b\r\n"}, "a b"},
      {11, {"\t a b\r\n"}, "a b\r\n"},
      {12, {"\t a b\r\n"}, "\t a b"},
      {10, {" \x01\x1f\x7f \x1f"}, "\x7f"},
      {10, {" \x01\x1f \t"}, ""},
      {11, {" \x01\x1f \t"}, ""},
      {12, {" \x01\x1f \t"}, ""},
      {10, {""}, ""},
      {10, {"abc"}, "abc"},
      {10, {"\xa0x\xa0"}, "\xa0x\xa0"},  // no-break space is above 32
      {10, {"  \xe9t\xe9  "}, "\xe9t\xe9"},
  });
}

TEST_F(StringsTest, GuidTextsAreNewEachTime) {
  std::string Seen;
  for (int I = 0; I < 3; ++I) {
    ASSERT_EQ(Exec(13, {"G"}), 1u);
    const Writes W = Written();
    ASSERT_EQ(W.size(), 1u);
    ASSERT_EQ(W[0].first, "G");
    const std::string& G = W[0].second;
    ASSERT_EQ(G.size(), 38u) << G;
    EXPECT_EQ(G.front(), '{');
    EXPECT_EQ(G.back(), '}');
    for (size_t At = 1; At < 37; ++At) {
      if (At == 9 || At == 14 || At == 19 || At == 24)
        EXPECT_EQ(G[At], '-') << G;
      else
        EXPECT_TRUE((G[At] >= '0' && G[At] <= '9') || (G[At] >= 'A' && G[At] <= 'F')) << G;
    }
    EXPECT_EQ(Seen.find(G), std::string::npos);
    Seen += G;
  }
}

// The generator's steps, worked out here on their own.
struct Lcg {
  uint32_t State = 0;
  uint32_t Below(uint32_t N) {
    State = State * 134775813u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(State) * N) >> 32);
  }
};

TEST_F(StringsTest, FirstRandomPickAfterLoadingIsTheFirstItem) {
  EXPECT_EQ(Random("a|b|c"), "a");
  // Loaded afresh, the sequence starts again.
  Host.Unload();
  std::string Error;
  ASSERT_TRUE(Host.Start(xttest::PluginPath(), &Error)) << Error;
  EXPECT_EQ(Random("first|second"), "first");
}

TEST_F(StringsTest, RandomPicksFollowTheSharedGenerator) {
  Lcg Expected;
  const std::vector<std::string> Items = {"a", "", "b"};
  bool SawEmpty = false;
  for (int I = 0; I < 40; ++I) {
    const std::string Got = Random("a||b");
    EXPECT_EQ(Got, Items[Expected.Below(3)]) << I;
    SawEmpty |= Got.empty();
  }
  EXPECT_TRUE(SawEmpty);
  // Every call makes one step, whatever the list.
  EXPECT_EQ(Random(""), "");
  Expected.Below(1);
  EXPECT_EQ(Random("only"), "only");
  Expected.Below(1);
  const std::vector<std::string> Spaced = {" x ", "y", " "};
  for (int I = 0; I < 10; ++I)
    EXPECT_EQ(Random(" x |y| "), Spaced[Expected.Below(3)]) << I;
}

TEST_F(StringsTest, IfThenTakesOnlyTrueAndChecked) {
  CheckAll({
      {15, {"True", "yes", "no"}, "yes"},
      {15, {"Checked", "yes", "no"}, "yes"},
      {15, {"true", "yes", "no"}, "no"},
      {15, {"TRUE", "yes", "no"}, "no"},
      {15, {"1", "yes", "no"}, "no"},
      {15, {"checked", "yes", "no"}, "no"},
      {15, {"Checked ", "yes", "no"}, "no"},
      {15, {" True", "yes", "no"}, "no"},
      {15, {"", "yes", "no"}, "no"},
      {15, {"True", "", "no"}, ""},
  });
}

TEST_F(StringsTest, ConditionalAppendAndPrepend) {
  CheckAll({
      {16, {"a/b", "/"}, "a/b/"},
      {16, {"a/b/", "/"}, "a/b/"},
      {16, {"", "/"}, "/"},
      {16, {"abc", ""}, "abc"},
      {16, {"b", "ab"}, "bab"},  // shorter than the piece: never matches
      {16, {"ab", "ab"}, "ab"},
      {16, {"abc", "BC"}, "abcBC"},  // byte for byte
      {16, {"x.txt", ".txt"}, "x.txt"},
      {17, {"42", "$"}, "$42"},
      {17, {"$42", "$"}, "$42"},
      {17, {"Abc", "a"}, "aAbc"},
      {17, {"", "x"}, "x"},
      {17, {"x", ""}, "x"},
      {17, {"b", "ba"}, "bab"},
      {17, {"http://x", "http://"}, "http://x"},
  });
}

}  // namespace
