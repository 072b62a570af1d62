// The publication's variable, script and subroutine actions, run through
// tlExecAction in the stand-in host: variables written, script lines sent
// (exactly, in order) and files read and written.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "HostTest.h"

namespace {

using xttest::HostTest;
using xttest::TempDir;
using xttest::Writes;
using Lines = std::vector<std::string>;

constexpr int32_t kSetVar = 24, kExecAction = 27, kExecActions = 28,
                  kClearVariables = 29, kSaveVariables = 30,
                  kSubroutineList = 35, kSubroutineExists = 36;

// The two lines that define and then clear one variable.
Lines Cleared(const std::string& Name) {
  return {"DefineVar \"" + Name + "\" \"Undefined\" \"\" \"Global\" \"\"",
          "ClearVariables \"" + Name + "\""};
}
Lines operator+(Lines A, const Lines& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

// The path inside a "SaveVariables" line, or "" when it is not one.
std::string SavePath(const std::string& Line) {
  const std::string Head = "SaveVariables \"";
  if (Line.rfind(Head, 0) != 0 || Line.size() < Head.size() + 1 || Line.back() != '"')
    return {};
  return Line.substr(Head.size(), Line.size() - Head.size() - 1);
}

std::string TempFolder() {
  char Buffer[MAX_PATH];
  GetTempPathA(MAX_PATH, Buffer);
  return Buffer;
}

class PublicationTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Host.OnScriptLine = [this](const std::string& Line) {
      const std::string Path = SavePath(Line);
      if (Path.empty()) return;
      DumpPaths.push_back(Path);
      if (DumpOverride) xttest::WriteFileBytes(Path, *DumpOverride);
      if (DumpMissing) DeleteFileA(Path.c_str());
    };
  }
  void Publication(const std::vector<std::pair<std::string, std::string>>& Vars) {
    Host.ClearAll();
    for (const auto& [Name, Value] : Vars) Host.SetVariable(Name, Value);
  }
  // The script lines of the last action with every dump path in them
  // replaced by DUMP, after checking that each dump was a fresh file name
  // in the temporary folder without an extension, and is gone again.
  Lines SentLines() {
    Lines Out;
    for (const std::string& Line : Host.ScriptLines) {
      const std::string Path = SavePath(Line);
      if (Path.empty() || Path == Target) {
        Out.push_back(Line);
        continue;
      }
      EXPECT_EQ(Path.rfind(TempFolder(), 0), 0u) << Path;
      const std::string Name = Path.substr(TempFolder().size());
      EXPECT_EQ(Name.size(), 38u) << Name;
      EXPECT_EQ(Name.front(), '{');
      EXPECT_EQ(Name.back(), '}');
      EXPECT_FALSE(xttest::PathExists(Path)) << "dump left behind: " << Path;
      Out.push_back("SaveVariables \"DUMP\"");
    }
    return Out;
  }

  std::optional<std::string> DumpOverride;  // what the host's dump holds
  bool DumpMissing = false;                 // the host writes no dump
  std::vector<std::string> DumpPaths;
  std::string Target;  // a target path that SentLines leaves as it is
};

// ---- xtSetVar -------------------------------------------------------------

struct SetVarCase {
  std::string Names, Values, Separator;
  Writes Expected;
};

TEST_F(PublicationTest, SetVarPicksTheCaseByTheNumberOfValues) {
  const std::vector<SetVarCase> Cases = {
      {"a,b,c", "1|2|3", "", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
      {"a,b", "7", "", {{"a", "7"}, {"b", "7"}}},
      {"a", "x|y|z", "", {{"a0", "x"}, {"a1", "y"}, {"a2", "z"}}},
      {"a,b", "1|2|3", "",
       {{"a0", "1"}, {"b0", "1"}, {"a1", "2"}, {"b1", "2"}, {"a2", "3"}, {"b2", "3"}}},
      {"a,b,c", "1|2", "",
       {{"a0", "1"}, {"b0", "1"}, {"c0", "1"}, {"a1", "2"}, {"b1", "2"}, {"c1", "2"}}},
      // A blank separator means "|"; a longer one is used whole.
      {"a,b", "1|2", "  \t", {{"a", "1"}, {"b", "2"}}},
      {"a,b", "x;;y", ";;", {{"a", "x"}, {"b", "y"}}},
      {"a,b", "x;y", ";;", {{"a", "x;y"}, {"b", "x;y"}}},
      {"a,b", "1|2", ",", {{"a", "1|2"}, {"b", "1|2"}}},
      // Pieces are not trimmed: a blank after a comma starts the name.
      {"a, b", "1|2", "", {{"a", "1"}, {" b", "2"}}},
      {"a", " v ", "", {{"a", " v "}}},
      {"a,,b", "|", "", {{"a0", ""}, {"0", ""}, {"b0", ""}, {"a1", ""}, {"1", ""}, {"b1", ""}}},
      {"a,b", "|", "", {{"a", ""}, {"b", ""}}},
  };
  for (const SetVarCase& C : Cases) {
    SCOPED_TRACE(C.Names + " / " + C.Values + " / [" + C.Separator + "]");
    EXPECT_EQ(Exec(kSetVar, {C.Names, C.Values, C.Separator}), 1u);
    EXPECT_EQ(Written(), C.Expected);
    EXPECT_TRUE(Host.ScriptLines.empty());
  }
  EXPECT_EQ(Host.Value(" b"), "2");
}

TEST_F(PublicationTest, SetVarRejectsBlankNamesOrValues) {
  const std::vector<std::pair<std::string, std::string>> Cases = {
      {"", "1"}, {" \t ", "1"}, {"a", ""}, {"a", "  \r\n"}, {"", ""}};
  for (const auto& [Names, Values] : Cases) {
    SCOPED_TRACE("[" + Names + "] / [" + Values + "]");
    EXPECT_EQ(Exec(kSetVar, {Names, Values, "|"}), 0u);
    EXPECT_EQ(Written(), (Writes{{"LastError", "Invalid \"xtSetVar\" action arguments"}}));
  }
}

// ---- xtExecAction, xtExecActions --------------------------------------------

TEST_F(PublicationTest, ExecActionHandsTheLineOverUnchanged) {
  for (const std::string Line : {"  SetVar \"x\" \"1\"  ", "", "anything \"at all"}) {
    EXPECT_EQ(Exec(kExecAction, {Line}), 1u);
    EXPECT_EQ(Host.ScriptLines, Lines{Line});
    EXPECT_TRUE(Host.Writes.empty());
  }
  EXPECT_EQ(Host.Value("x"), "1");  // the host ran it
}

TEST_F(PublicationTest, ExecActionsSendsEveryLineOfTheFile) {
  TempDir Dir;
  const std::string Path = Dir.File("script.txt");
  struct Case {
    std::string Bytes;
    Lines Expected;
  };
  const std::vector<Case> Cases = {
      // Last line without a break runs too; an empty line in the middle is
      // sent as an empty line; every kind of break ends a line.
      {"SetVar \"a\" \"1\"\r\n\r\nb\nc\rlast", {"SetVar \"a\" \"1\"", "", "b", "c", "last"}},
      // A break at the very end adds no line; a second one adds one.
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\n\n", {"one", ""}},
      {"\r\n", {""}},
      {"", {}},
      // A zero byte ends the text.
      {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::PrintToString(C.Bytes));
    xttest::WriteFileBytes(Path, C.Bytes);
    EXPECT_EQ(Exec(kExecActions, {Path}), 1u);
    EXPECT_EQ(Host.ScriptLines, C.Expected);
    EXPECT_TRUE(Host.Writes.empty());
  }
  EXPECT_EQ(Host.Value("a"), "1");
}

TEST_F(PublicationTest, ExecActionsWithoutAReadableFileRunsNothing) {
  TempDir Dir;
  const std::string Locked = Dir.File("locked.txt");
  xttest::WriteFileBytes(Locked, "SetVar \"a\" \"1\"\r\n");
  HANDLE Hold = CreateFileA(Locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(Hold, INVALID_HANDLE_VALUE);
  for (const std::string& Path : {Dir.File("missing.txt"), Dir.Path(), Locked, std::string()}) {
    SCOPED_TRACE(Path);
    EXPECT_EQ(Exec(kExecActions, {Path}), 1u);
    EXPECT_TRUE(Host.ScriptLines.empty());
    EXPECT_TRUE(Host.Writes.empty());
  }
  CloseHandle(Hold);
}

// ---- xtClearVariables -------------------------------------------------------

TEST_F(PublicationTest, ClearVariablesByPrefixAndPlainName) {
  Publication({{"TempA", "1"}, {"tempB", "2"}, {"Other", "x"}, {"TempC", "3"}, {"Count", "4"}});
  EXPECT_EQ(Exec(kClearVariables, {"Temp*|Count"}), 1u);
  EXPECT_EQ(SentLines(), Lines{"SaveVariables \"DUMP\""} + Cleared("TempA") +
                             Cleared("TempC") + Cleared("Count"));
  EXPECT_TRUE(Host.Writes.empty());
  EXPECT_EQ(Host.Dump(), "tempB=2\r\nOther=x\r\n");

  // "*" alone clears every variable in the dump, in its order.
  Publication({{"B", "1"}, {"A", "2"}});
  EXPECT_EQ(Exec(kClearVariables, {" * "}), 1u);
  EXPECT_EQ(SentLines(), Lines{"SaveVariables \"DUMP\""} + Cleared("B") + Cleared("A"));
  EXPECT_EQ(Host.Dump(), "");
}

TEST_F(PublicationTest, ClearVariablesStarInsideAPrefixIsPlain) {
  Publication({{"Te*mX", "1"}, {"Temp", "2"}, {"Te*m", "3"}});
  EXPECT_EQ(Exec(kClearVariables, {"Te*mp"}), 1u);
  EXPECT_EQ(SentLines(), Lines{"SaveVariables \"DUMP\""} + Cleared("Te*mX") + Cleared("Te*m"));
}

TEST_F(PublicationTest, ClearVariablesTakesTheDumpOnceAndOnlyForPrefixes) {
  Publication({{"A1", "1"}, {"B1", "2"}, {"C", "3"}});
  EXPECT_EQ(Exec(kClearVariables, {"A*,C,B*"}), 1u);
  EXPECT_EQ(SentLines(), Lines{"SaveVariables \"DUMP\""} + Cleared("A1") + Cleared("C") +
                             Cleared("B1"));

  // Plain names only: no dump; items are trimmed, the empty one included.
  Publication({{"a", "1"}});
  EXPECT_EQ(Exec(kClearVariables, {" a ,\tb|"}), 1u);
  EXPECT_EQ(Host.ScriptLines, Cleared("a") + Cleared("b") + Cleared(""));
  EXPECT_EQ(Exec(kClearVariables, {""}), 1u);
  EXPECT_EQ(Host.ScriptLines, Cleared(""));
  EXPECT_EQ(Exec(kClearVariables, {"Missing"}), 1u);
  EXPECT_EQ(Host.ScriptLines, Cleared("Missing"));
}

TEST_F(PublicationTest, ClearVariablesTakesAnotherDumpWhileItIsEmpty) {
  // No variables at all: the dump is an empty file, so each prefix item
  // asks again.
  Publication({});
  EXPECT_EQ(Exec(kClearVariables, {"X*,Y*"}), 1u);
  EXPECT_EQ(SentLines(), (Lines{"SaveVariables \"DUMP\"", "SaveVariables \"DUMP\""}));
  ASSERT_EQ(DumpPaths.size(), 2u);
  EXPECT_NE(DumpPaths[0], DumpPaths[1]);

  // A host that writes no dump: prefixes find nothing, plain names are
  // still cleared.
  Publication({{"X1", "1"}});
  DumpMissing = true;
  EXPECT_EQ(Exec(kClearVariables, {"X*,Plain,*"}), 1u);
  EXPECT_EQ(SentLines(), Lines{"SaveVariables \"DUMP\""} + Cleared("Plain") +
                             Lines{"SaveVariables \"DUMP\""});
  EXPECT_TRUE(Host.Variable("X1"));
}

TEST_F(PublicationTest, ClearVariablesReadsEveryKindOfDumpLine) {
  // Lines end at CR LF, CR or LF; a line without "=" has the empty name
  // and only the empty prefix selects it.
  DumpOverride = std::string("A=1\rnoequal\nB=x=y\r\n=v\r\nAB=\r\n");
  EXPECT_EQ(Exec(kClearVariables, {"A*"}), 1u);
  EXPECT_EQ(SentLines(), Lines{"SaveVariables \"DUMP\""} + Cleared("A") + Cleared("AB"));
  EXPECT_EQ(Exec(kClearVariables, {"*"}), 1u);
  EXPECT_EQ(SentLines(), Lines{"SaveVariables \"DUMP\""} + Cleared("A") + Cleared("") +
                             Cleared("B") + Cleared("") + Cleared("AB"));
}

TEST_F(PublicationTest, ClearVariablesWithADumpThatCannotBeRead) {
  Publication({{"X1", "1"}});
  HANDLE Hold = INVALID_HANDLE_VALUE;
  std::string Held;
  Host.OnScriptLine = [&](const std::string& Line) {
    if (SavePath(Line).empty()) return;
    Held = SavePath(Line);
    Hold = CreateFileA(Held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  EXPECT_EQ(Exec(kClearVariables, {"X*,Plain"}), 1u);
  ASSERT_NE(Hold, INVALID_HANDLE_VALUE);
  CloseHandle(Hold);
  DeleteFileA(Held.c_str());
  // The unreadable dump is an empty one: the next prefix item would ask
  // again; the plain name is cleared.
  ASSERT_EQ(Host.ScriptLines.size(), 3u);
  EXPECT_EQ(Lines(Host.ScriptLines.begin() + 1, Host.ScriptLines.end()), Cleared("Plain"));
  EXPECT_TRUE(Host.Variable("X1"));
}

// ---- xtSaveVariables ------------------------------------------------------

TEST_F(PublicationTest, SaveVariablesWithABlankListLetsTheHostWrite) {
  TempDir Dir;
  Publication({{"A", "1"}, {"B", "2"}});
  Target = Dir.File("all.txt");
  EXPECT_EQ(Exec(kSaveVariables, {" \t ", Target}), 1u);
  EXPECT_EQ(Host.ScriptLines, Lines{"SaveVariables \"" + Target + "\""});
  EXPECT_EQ(xttest::ReadFileBytes(Target), "A=1\r\nB=2\r\n");
  EXPECT_TRUE(Host.Writes.empty());
  // The path goes to the host exactly as given.
  const std::string Odd = " " + Dir.File("no folder\\odd ");
  EXPECT_EQ(Exec(kSaveVariables, {"", Odd}), 1u);
  EXPECT_EQ(Host.ScriptLines, Lines{"SaveVariables \"" + Odd + "\""});
}

TEST_F(PublicationTest, SaveVariablesWritesTheChosenLines) {
  TempDir Dir;
  Target = Dir.File("saved.txt");
  xttest::WriteFileBytes(Target, std::string(200, 'o'));  // replaced
  Publication({{"TempA", "1"}, {"count", "7"}, {"tempB", "2"}, {"TempC", "a=b"}, {"X", ""}});
  EXPECT_EQ(Exec(kSaveVariables, {"COUNT ,Temp*| X|Missing", Target}), 1u);
  // Prefix items give the dump's lines; plain names the name as written in
  // the list, trimmed, and the host's current value.
  EXPECT_EQ(xttest::ReadFileBytes(Target), "COUNT=7\r\nTempA=1\r\nTempC=a=b\r\nX=\r\n");
  EXPECT_EQ(SentLines(), Lines{"SaveVariables \"DUMP\""});
  EXPECT_EQ(Host.Reads, (Lines{"COUNT", "X"}));
  EXPECT_TRUE(Host.Writes.empty());

  // The star inside a prefix is plain; the dump is taken once.
  Publication({{"Te*mX", "1"}, {"Temp", "2"}, {"A1", "3"}});
  EXPECT_EQ(Exec(kSaveVariables, {"Te*mp,A*", Target}), 1u);
  EXPECT_EQ(xttest::ReadFileBytes(Target), "Te*mX=1\r\nA1=3\r\n");
  EXPECT_EQ(SentLines(), Lines{"SaveVariables \"DUMP\""});
}

TEST_F(PublicationTest, SaveVariablesLeavesTheTargetWhenNothingMatches) {
  TempDir Dir;
  Target = Dir.File("kept.txt");
  xttest::WriteFileBytes(Target, "old contents");
  Publication({{"A", "1"}});
  EXPECT_EQ(Exec(kSaveVariables, {"Z*,Missing", Target}), 1u);
  EXPECT_EQ(xttest::ReadFileBytes(Target), "old contents");
  EXPECT_EQ(SentLines(), Lines{"SaveVariables \"DUMP\""});
  // Nor is one created.
  const std::string Fresh = Dir.File("fresh.txt");
  EXPECT_EQ(Exec(kSaveVariables, {"Z*", Fresh}), 1u);
  EXPECT_FALSE(xttest::PathExists(Fresh));
  // A host that writes no dump: nothing is found, nothing written.
  DumpMissing = true;
  EXPECT_EQ(Exec(kSaveVariables, {"*,A", Fresh}), 1u);
  EXPECT_FALSE(xttest::PathExists(Fresh));
}

TEST_F(PublicationTest, SaveVariablesKeepsDumpLinesWithoutEquals) {
  TempDir Dir;
  Target = Dir.File("saved.txt");
  Publication({{"A", "1"}});
  DumpOverride = std::string("A=1\r\nsecond line of A\nB=2");
  EXPECT_EQ(Exec(kSaveVariables, {"*", Target}), 1u);
  EXPECT_EQ(xttest::ReadFileBytes(Target), "A=1\r\nsecond line of A\r\nB=2\r\n");
  // Only the empty prefix selects them, and an empty plain name finds none.
  xttest::WriteFileBytes(Target, "old");
  EXPECT_EQ(Exec(kSaveVariables, {"s*,,|", Target}), 1u);
  EXPECT_EQ(xttest::ReadFileBytes(Target), "old");
}

TEST_F(PublicationTest, SaveVariablesToATargetThatCannotBeWritten) {
  TempDir Dir;
  Publication({{"A", "1"}});
  // A file another program holds open without sharing.
  const std::string Locked = Dir.File("locked.txt");
  xttest::WriteFileBytes(Locked, "old");
  HANDLE Hold = CreateFileA(Locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(Hold, INVALID_HANDLE_VALUE);
  for (const std::string& Path :
       {Dir.File("no such folder\\x.txt"), Dir.Path(), Locked, std::string()}) {
    SCOPED_TRACE(Path);
    EXPECT_EQ(Exec(kSaveVariables, {"A", Path}), 1u);
    EXPECT_TRUE(Host.Writes.empty());  // no error text
    EXPECT_EQ(SentLines(), Lines{"SaveVariables \"DUMP\""});
  }
  CloseHandle(Hold);
  EXPECT_EQ(xttest::ReadFileBytes(Locked), "old");
  EXPECT_FALSE(xttest::PathExists(Dir.File("no such folder")));
}

// ---- xtSubroutineList, xtSubroutineExists -------------------------------------

TEST_F(PublicationTest, SubroutineListWritesCountThenNamesThenCount) {
  Host.SetSubroutines({"Main", "Init", "Draw", "Save", "Quit"});
  EXPECT_EQ(Exec(kSubroutineList, {"Sub", "N"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"N", "0"}, {"Sub0", "Main"}, {"Sub1", "Init"}, {"Sub2", "Draw"},
                               {"Sub3", "Save"}, {"Sub4", "Quit"}, {"N", "5"}}));
  EXPECT_EQ(Host.ListRequests, std::vector<int32_t>{5});

  // A shorter list leaves the numbered variables beyond it in place.
  Host.SubroutineText = std::string("  Alpha \r\n\r\n\tBeta\r\n");
  EXPECT_EQ(Exec(kSubroutineList, {"Sub", "N"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"N", "0"}, {"Sub0", "Alpha"}, {"Sub1", "Beta"}, {"N", "2"}}));
  EXPECT_EQ(Host.Value("Sub2"), "Draw");
  EXPECT_EQ(Host.Value("Sub4"), "Quit");

  // None: only the count.
  Host.SubroutineText.reset();
  EXPECT_EQ(Exec(kSubroutineList, {"Sub", "N"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"N", "0"}}));
  Host.SubroutineText = std::string(" \r\r\n");
  EXPECT_EQ(Exec(kSubroutineList, {"Sub", "N"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"N", "0"}}));
  EXPECT_TRUE(Host.ScriptLines.empty());
}

TEST_F(PublicationTest, SubroutineExistsComparesTrimmedWithoutCase) {
  Host.SetSubroutines({"Main", "Init"});
  const std::vector<std::pair<std::string, std::string>> Cases = {
      {"Main", "True"}, {"  main ", "True"}, {"INIT", "True"}, {"Mai", "False"},
      {"Main Init", "False"}};
  for (const auto& [Name, Expected] : Cases) {
    EXPECT_EQ(Exec(kSubroutineExists, {Name, "R"}), 1u);
    EXPECT_EQ(Written(), (Writes{{"R", Expected}})) << Name;
  }
  // A blank name does not ask the host.
  EXPECT_EQ(Exec(kSubroutineExists, {" \t", "R"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"R", "False"}}));
  EXPECT_TRUE(Host.ListRequests.empty());
}

TEST_F(PublicationTest, SubroutinesWithoutInterfaceAccessAreNone) {
  // A host that never hands over the interface-access routine.
  Host.Unload();
  ASSERT_TRUE(Host.Load(xttest::PluginPath()));
  Host.InitPlugIn();
  Host.RegisterPlugIn();
  Host.RegisterScriptProcessor();
  Host.SetSubroutines({"Main"});
  EXPECT_EQ(Exec(kSubroutineList, {"Sub", "N"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"N", "0"}}));
  EXPECT_EQ(Exec(kSubroutineExists, {"Main", "R"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"R", "False"}}));
  EXPECT_TRUE(Host.ListRequests.empty());
}

}  // namespace
