// The compiled-help actions through tlExecAction, against the help file the
// build compiles (help/xttest.chm beside the test program) and the real
// HTML Help control. Every help window is closed after each test.
#include <windows.h>

#include <string>
#include <vector>

#include "HostTest.h"
#include "UHelp.h"

namespace {

using xttest::HostTest;
using xttest::Writes;

constexpr int32_t kOpenHelpToc = 38, kOpenHelpIndex = 39, kOpenHelpSearch = 40,
                  kOpenHelpTheme = 41, kCloseHelpFile = 42;

std::string HelpFile() { return xthost::BesideProgram("help\\xttest.chm"); }

BOOL CALLBACK CountHelpWindow(HWND Window, LPARAM Counter) {
  char Class[64] = "";
  GetClassNameA(Window, Class, sizeof Class);
  if (std::string(Class) == "HH Parent" && IsWindowVisible(Window))
    ++*reinterpret_cast<int*>(Counter);
  return TRUE;
}

// The help windows of this thread.
int HelpWindows() {
  int Count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountHelpWindow,
                    reinterpret_cast<LPARAM>(&Count));
  return Count;
}

class HelpTest : public HostTest {
 protected:
  void TearDown() override {
    xt::CloseHelpFile(HelpFile());
    EXPECT_EQ(HelpWindows(), 0);
  }
};

struct Call {
  int32_t Action;
  std::vector<std::string> Params;  // without the result variable
};

std::vector<std::string> WithResult(std::vector<std::string> Params) {
  Params.push_back("Result");
  return Params;
}

TEST_F(HelpTest, EachActionOpensTheHelpFileAndCloseClosesIt) {
  const std::string Chm = HelpFile();
  // A context number when the topic is an integer text (a space before it
  // is allowed), a topic name otherwise; under Wine any topic name opens.
  const Call Cases[] = {
      {kOpenHelpToc, {Chm}},
      {kOpenHelpIndex, {Chm, "intro"}},
      {kOpenHelpSearch, {Chm}},
      {kOpenHelpTheme, {Chm, "1000"}},
      {kOpenHelpTheme, {Chm, " 12"}},
      {kOpenHelpTheme, {Chm, "$C"}},
      {kOpenHelpTheme, {Chm, "intro.htm"}},
      {kOpenHelpTheme, {Chm, "5 "}},
  };
  for (const Call& C : Cases) {
    SCOPED_TRACE(std::to_string(C.Action) + " \"" + C.Params.back() + "\"");
    EXPECT_TRUE(Run(C.Action, WithResult(C.Params)));
    EXPECT_EQ(Written(), (Writes{{"Result", "True"}}));
    EXPECT_EQ(HelpWindows(), 1);
    EXPECT_TRUE(Run(kCloseHelpFile, {Chm, "Closed"}));
    EXPECT_EQ(Written(), (Writes{{"Closed", "True"}}));
    EXPECT_EQ(HelpWindows(), 0);
  }
}

TEST_F(HelpTest, NoWindowIsAFailureWithTheSystemText) {
  xttest::TempDir Dir;
  const std::string Text = Dir.File("notes.chm");
  xttest::WriteFileBytes(Text, "This is no help file.\r\n");
  const Call Cases[] = {
      {kOpenHelpTheme, {HelpFile(), "5"}},  // no topic has context number 5
      {kOpenHelpTheme, {HelpFile(), " 5"}},
      {kOpenHelpToc, {Text}},
      {kOpenHelpSearch, {Text}},
  };
  for (const Call& C : Cases) {
    SCOPED_TRACE(std::to_string(C.Action) + " " + C.Params.back());
    EXPECT_FALSE(Run(C.Action, WithResult(C.Params)));
    const Writes W = Written();
    ASSERT_EQ(W.size(), 2u);
    EXPECT_EQ(W[0].first, "LastError");
    EXPECT_NE(W[0].second, "");
    EXPECT_EQ(W[0].second.find("not exists"), std::string::npos);
    EXPECT_EQ(W[1], (std::pair<std::string, std::string>("Result", "False")));
    EXPECT_EQ(HelpWindows(), 0);
  }
}

TEST_F(HelpTest, AMissingFileOrAFolderFailsWithTheFileMessage) {
  xttest::TempDir Dir;
  for (const std::string& Path : {Dir.File("missing.chm"), Dir.Path()}) {
    const Call Cases[] = {
        {kOpenHelpToc, {Path}},          {kOpenHelpIndex, {Path, "intro"}},
        {kOpenHelpSearch, {Path}},       {kOpenHelpTheme, {Path, "1000"}},
        {kCloseHelpFile, {Path}},
    };
    for (const Call& C : Cases) {
      SCOPED_TRACE(std::to_string(C.Action) + " " + Path);
      EXPECT_FALSE(Run(C.Action, WithResult(C.Params)));
      EXPECT_EQ(Written(), (Writes{{"LastError", "The file \"" + Path + "\" not exists"},
                                   {"Result", "False"}}));
    }
  }
}

TEST_F(HelpTest, ClosingAFileNeverOpenedSucceeds) {
  EXPECT_TRUE(Run(kCloseHelpFile, {HelpFile(), "Result"}));
  EXPECT_EQ(Written(), (Writes{{"Result", "True"}}));
}

TEST(HelpTopicPath, JoinsFileAndTopic) {
  EXPECT_EQ(xt::HelpTopicPath("C:\\Help\\app.chm", "intro.htm"),
            "C:\\Help\\app.chm::\\intro.htm");
}

}  // namespace
