// The host bridge, with this program playing the host behind the callback
// table.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "UGlobals.h"
#include "UUtilities.h"

namespace {

// Collects what the bridge sends and holds the answers the fake host gives. SetUp replaces the
// whole object, so nothing carries over from one test to the next.
struct Seen {
  std::vector<std::pair<std::string, std::string>> Sets;
  std::vector<std::string> Lines;
  int Requests = 0;
  bool NullText = false;
  const char* ListAnswer = nullptr;  // null: the host answers null
  const char* VarAnswer = nullptr;
} S;

// GMEM_FIXED makes the handle and the address the same value, so the block can be used as a char
// pointer and still be released with GlobalFree.
char* GlobalText(const char* Value) {
  char* Block = static_cast<char*>(GlobalAlloc(GMEM_FIXED, std::strlen(Value) + 1));
  std::strcpy(Block, Value);
  return Block;
}

void XT_HOSTCALL SetVar(xt::PChar Name, xt::PChar Value) {
  // A null is noted before it is turned into an empty text below; otherwise Sets could not tell
  // the two apart.
  if (!Name || !Value) S.NullText = true;
  S.Sets.emplace_back(Name ? Name : "", Value ? Value : "");
}
void XT_HOSTCALL GetVar(xt::PChar, char** Slot) {
  if (*Slot) S.NullText = true;  // must arrive null
  // The name is ignored: every variable has the same answer, and with no answer set the slot stays
  // null.
  if (S.VarAnswer) *Slot = GlobalText(S.VarAnswer);
}
void XT_HOSTCALL Script(xt::PChar Line) { S.Lines.push_back(Line); }
void XT_HOSTCALL Access(int32_t Request, char** Slot) {
  // Counted for all request numbers, so a test can prove that a call never reached the host.
  ++S.Requests;
  if (Request == 5 && S.ListAnswer) *Slot = GlobalText(S.ListAnswer);
}

class BridgeTest : public testing::Test {
 protected:
  void SetUp() override {
    S = Seen{};
    xt::SetVarProc = &SetVar;
    xt::GetVarFunc = &GetVar;
    xt::ScriptLineProc = &Script;
    xt::InterfaceAccessFunc = &Access;
  }
  void TearDown() override {
    xt::SetVarProc = nullptr;
    xt::GetVarFunc = nullptr;
    xt::ScriptLineProc = nullptr;
    xt::InterfaceAccessFunc = nullptr;
  }
};

TEST_F(BridgeTest, SetsPlainAndNumberedVariablesWithRealTexts) {
  xt::SetHostVariable("", "");
  // The number is appended as plain decimal text, so -1 gives "A-1", and an empty name leaves the
  // number alone as the name.
  xt::SetHostVariableItem(-1, "A", "x");
  xt::SetHostVariableItem(0, "", "y");
  xt::SetHostVariableItem(12, "Files", "z");
  EXPECT_FALSE(S.NullText);
  EXPECT_EQ(S.Sets, (decltype(S.Sets){{"", ""}, {"A-1", "x"}, {"0", "y"}, {"Files12", "z"}}));
}

TEST_F(BridgeTest, ReadsVariablesAndTakesNullAsEmpty) {
  EXPECT_EQ(xt::GetHostVariable("Missing"), "");
  S.VarAnswer = "value";
  EXPECT_EQ(xt::GetHostVariable("PubTitle"), "value");
  EXPECT_EQ(xt::GetPublicationTitle(), "value");
  EXPECT_FALSE(S.NullText);
}

TEST_F(BridgeTest, DefineSendsDefineVarThenClearVariables) {
  xt::DefineHostVariable("Count");
  EXPECT_EQ(S.Lines, (std::vector<std::string>{
                         "DefineVar \"Count\" \"Undefined\" \"\" \"Global\" \"\"",
                         "ClearVariables \"Count\""}));
}

TEST_F(BridgeTest, SubroutineListDropsBlankLinesAndKeepsOrder) {
  // Of the four lines the empty one is dropped and "  Init " is trimmed, while the second "Main"
  // stays: duplicates are not merged.
  S.ListAnswer = "Main\r\n\r\n  Init \r\nMain";
  xt::TArrayStrings List{"stale"};
  xt::GetSubroutineList(List);
  EXPECT_EQ(List, (xt::TArrayStrings{"Main", "Init", "Main"}));
  // The name asked for is trimmed and compared without regard to case, but it has to match a whole
  // entry, so "Mai" is not found.
  EXPECT_TRUE(xt::SubroutineExists("  main  "));
  EXPECT_FALSE(xt::SubroutineExists("Mai"));
  const int Asked = S.Requests;
  EXPECT_FALSE(xt::SubroutineExists(" \t "));
  EXPECT_EQ(S.Requests, Asked);  // blank names do not ask the host
  S.ListAnswer = nullptr;
  xt::GetSubroutineList(List);
  EXPECT_TRUE(List.empty());
}

TEST_F(BridgeTest, WithoutCallbacksNothingHappens) {
  // Clears the callback table early. The framework calls TearDown again after the test, which only
  // stores the same nulls once more.
  TearDown();
  xt::SetHostVariable("a", "b");
  xt::DefineHostVariable("a");
  EXPECT_EQ(xt::GetHostVariable("a"), "");
  xt::TArrayStrings List{"kept"};
  // Without a callback GetHostList leaves the caller's list as it was, whereas GetSubroutineList
  // below empties it.
  xt::GetHostList(5, List);
  EXPECT_EQ(List, xt::TArrayStrings{"kept"});
  xt::GetSubroutineList(List);
  EXPECT_TRUE(List.empty());
  EXPECT_FALSE(xt::SubroutineExists("kept"));
  EXPECT_TRUE(S.Sets.empty());
  EXPECT_TRUE(S.Lines.empty());
}

}  // namespace
