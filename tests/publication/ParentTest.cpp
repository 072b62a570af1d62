// xtPublicationParent, run by a helper host that this test starts, so the
// parent is known: this program, or a relay that has already exited.
#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "HostTest.h"
#include "UPublicationParentActionExec.h"

namespace {

using xttest::HostTest;
using xttest::TempDir;

std::string OwnPath() {
  char Path[MAX_PATH];
  return std::string(Path, GetModuleFileNameA(nullptr, Path, MAX_PATH));
}

// What the helper reported: the answer, the three variables, LastError.
std::vector<std::string> Report(const std::string& Path) {
  std::istringstream In(xttest::ReadFileBytes(Path));
  std::vector<std::string> Lines;
  for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
  return Lines;
}

// Starts the helper and waits for it; false when it could not run.
bool RunHelper(const std::string& Args) {
  std::string Command = "\"" + xthost::BesideProgram("publication_parent_helper.exe") + "\" " + Args;
  STARTUPINFOA Si{};
  Si.cb = sizeof Si;
  PROCESS_INFORMATION Pi{};
  if (!CreateProcessA(nullptr, Command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &Si, &Pi))
    return false;
  CloseHandle(Pi.hThread);
  const bool Done = WaitForSingleObject(Pi.hProcess, 60000) == WAIT_OBJECT_0;
  if (!Done) TerminateProcess(Pi.hProcess, 1);
  CloseHandle(Pi.hProcess);
  return Done;
}

bool WaitForFile(const std::string& Path, DWORD Milliseconds) {
  for (DWORD Waited = 0; Waited < Milliseconds; Waited += 50) {
    if (xttest::PathExists(Path)) return true;
    Sleep(50);
  }
  return false;
}

TEST(PublicationParent, AChildFindsThisProgramAsItsParent) {
  TempDir Dir;
  const std::string Out = Dir.File("report.txt");
  ASSERT_TRUE(RunHelper("run \"" + Out + "\""));
  const auto Lines = Report(Out);
  ASSERT_EQ(Lines.size(), 5u) << xttest::ReadFileBytes(Out);
  EXPECT_EQ(Lines[0], "1");
  EXPECT_EQ(Lines[1], "True");
  EXPECT_EQ(lstrcmpiA(Lines[2].c_str(), OwnPath().c_str()), 0)
      << Lines[2] << " vs " << OwnPath();
  EXPECT_EQ(Lines[3], "True");
  EXPECT_EQ(Lines[4], "");  // no LastError
}

TEST(PublicationParent, AParentThatHasExitedGivesFalseAndAnEmptyPath) {
  TempDir Dir;
  const std::string Out = Dir.File("report.txt");
  // The relay starts the grandchild and exits at once; once this program
  // has closed its handles, nothing holds the relay's identifier.
  ASSERT_TRUE(RunHelper("relay \"" + Out + "\""));
  ASSERT_TRUE(WaitForFile(Out, 40000));
  const auto Lines = Report(Out);
  ASSERT_EQ(Lines.size(), 5u) << xttest::ReadFileBytes(Out);
  EXPECT_EQ(Lines[0], "1");
  EXPECT_EQ(Lines[1], "False");
  EXPECT_EQ(Lines[2], "");
  EXPECT_EQ(Lines[3], "True");
  EXPECT_EQ(Lines[4], "");
}

TEST_F(HostTest, PublicationParentWritesItsThreeVariablesInOrder) {
  // This program was started from the Linux side (parent identifier 0 under
  // wine) or by some launcher: either way the action succeeds.
  EXPECT_EQ(Exec(37, {"B", "P", "R"}), 1u);
  const auto W = Written();
  ASSERT_EQ(W.size(), 3u);
  EXPECT_EQ(W[0].first, "B");
  EXPECT_TRUE(W[0].second == "True" || W[0].second == "False") << W[0].second;
  EXPECT_EQ(W[1].first, "P");
  EXPECT_EQ(W[2], (std::pair<std::string, std::string>{"R", "True"}));
  if (W[1].second.empty()) {
    EXPECT_EQ(W[0].second, "False");
  }
}

TEST(PublicationParent, BothWaysOfAskingForTheImagePathAgree) {
  HANDLE Self = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE,
                            GetCurrentProcessId());
  ASSERT_TRUE(Self);
  std::string ByKernel32, ByPsapi;
  EXPECT_TRUE(xt::QueryProcessImagePath(Self, ByKernel32));
  EXPECT_TRUE(xt::QueryProcessImagePath(Self, ByPsapi, true));
  CloseHandle(Self);
  EXPECT_EQ(lstrcmpiA(ByKernel32.c_str(), OwnPath().c_str()), 0) << ByKernel32;
  EXPECT_EQ(lstrcmpiA(ByPsapi.c_str(), OwnPath().c_str()), 0) << ByPsapi;
  // psapi was loaded on first need.
  EXPECT_TRUE(GetModuleHandleA("psapi.dll"));
}

TEST(PublicationParent, NothingToOpenGivesAnEmptyPath) {
  std::string Path = "stale";
  EXPECT_FALSE(xt::QueryProcessImagePath(nullptr, Path));
  EXPECT_EQ(Path, "");
  Path = "stale";
  EXPECT_FALSE(xt::QueryProcessImagePath(nullptr, Path, true));
  EXPECT_EQ(Path, "");
}

}  // namespace
