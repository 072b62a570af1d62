// Name lists and value lists in a double-byte code page (932): the second
// byte of a character may have the code of "|", which must not split them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostTest.h"

namespace {

using xttest::HostTest;

// "po" in katakana: lead byte 0x83, second byte 0x7C ("|").
const std::string Po = "\x83\x7C";

class DoubleByteNames : public HostTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetACP(), 932u);
    HostTest::SetUp();
    Host.ClearAll();
    Host.SetVariable(Po + "A", "1");
    Host.SetVariable("X", "2");
    Host.SetVariable(Po + "B", "3");
    Host.SetVariable("\x83Z", "4");
  }
};

TEST_F(DoubleByteNames, ClearVariablesKeepsCharactersWhole) {
  EXPECT_EQ(Exec(29, {Po + "*|X"}), 1u);
  std::vector<std::string> Cleared;
  for (const std::string& Line : Host.ScriptLines)
    if (Line.rfind("ClearVariables", 0) == 0) Cleared.push_back(Line);
  EXPECT_EQ(Cleared, (std::vector<std::string>{"ClearVariables \"" + Po + "A\"",
                                               "ClearVariables \"" + Po + "B\"",
                                               "ClearVariables \"X\""}));
  EXPECT_EQ(Host.Dump(), "\x83Z=4\r\n");
}

TEST_F(DoubleByteNames, SaveVariablesKeepsCharactersWhole) {
  xttest::TempDir Dir;
  const std::string Target = Dir.File("saved.txt");
  EXPECT_EQ(Exec(30, {Po + "*|X", Target}), 1u);
  EXPECT_EQ(xttest::ReadFileBytes(Target), Po + "A=1\r\n" + Po + "B=3\r\nX=2\r\n");
}

// The values of xtSetVar are split at the separator only where a character
// starts, whatever the separator.
TEST_F(HostTest, SetVarKeepsCharactersWholeInTheValues) {
  ASSERT_EQ(GetACP(), 932u);
  struct Case {
    std::string Names, Values, Separator;
    xttest::Writes Expected;
  };
  const std::vector<Case> Cases = {
      {"a,b", Po + "|x", "", {{"a", Po}, {"b", "x"}}},
      {"a,b", "x" + Po + "|" + Po, "|", {{"a", "x" + Po}, {"b", Po}}},
      // A separator that begins with the second byte's code.
      {"a,b", Po + "x|xy", "|x", {{"a", Po + "x"}, {"b", "y"}}},
      // A double-byte separator; a lead byte at the very end stands alone.
      {"a,b", "1" + Po + "\x83", Po, {{"a", "1"}, {"b", "\x83"}}},
      {"a", Po, "", {{"a", Po}}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Values + " / [" + C.Separator + "]");
    EXPECT_EQ(Exec(24, {C.Names, C.Values, C.Separator}), 1u);
    EXPECT_EQ(Written(), C.Expected);
  }
}

}  // namespace
