// xtKillProgram through tlExecAction, on programs this test starts: copies
// of shell_kill_target_q7x.exe, a name no other program here has.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostTest.h"
#include "WineWindows.h"

namespace {

using xttest::HostTest;

constexpr int32_t kKillProgram = 67;
const char* const kTargetName = "shell_kill_target_q7x.exe";


// Copies of the target program started by this test; whatever is still
// running at the end is terminated through its own handle.
class Targets {
 public:
  explicit Targets(int Count) {
    const std::string Path = xthost::BesideProgram(kTargetName);
    for (int I = 0; I < Count; ++I) {
      std::string Command = "\"" + Path + "\" " + std::to_string(GetCurrentProcessId());
      STARTUPINFOA Si{};
      Si.cb = sizeof Si;
      PROCESS_INFORMATION Pi{};
      if (!CreateProcessA(nullptr, Command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &Si, &Pi))
        continue;
      CloseHandle(Pi.hThread);
      Handles.push_back(Pi.hProcess);
    }
  }
  ~Targets() {
    for (HANDLE Process : Handles) {
      if (WaitForSingleObject(Process, 0) == WAIT_TIMEOUT) TerminateProcess(Process, 1);
      CloseHandle(Process);
    }
  }
  std::vector<HANDLE> Handles;
};

// Running until terminated: waits a long time only if the action failed.
bool EndsWithExitCode0(HANDLE Process) {
  if (WaitForSingleObject(Process, 30000) != WAIT_OBJECT_0) return false;
  DWORD Code = 1;
  return GetExitCodeProcess(Process, &Code) && Code == 0;
}

bool Running(HANDLE Process) { return WaitForSingleObject(Process, 0) == WAIT_TIMEOUT; }

TEST_F(HostTest, KillProgramEndsEveryProcessOfTheNameInAnyLetterCase) {
  Targets Started(2);
  ASSERT_EQ(Started.Handles.size(), 2u);
  EXPECT_EQ(Exec(kKillProgram, {"Shell_Kill_Target_Q7X.EXE", "R"}), 1u);
  EXPECT_EQ(Written(), (xttest::Writes{{"R", "True"}}));
  for (HANDLE Process : Started.Handles) EXPECT_TRUE(EndsWithExitCode0(Process));
}

TEST_F(HostTest, KillProgramWithoutAMatchAnswersFalse) {
  Targets Started(1);
  ASSERT_EQ(Started.Handles.size(), 1u);
  const std::string Path = xthost::BesideProgram(kTargetName);
  for (const std::string& Name :
       {std::string("shell_kill_target_q7x"), " " + std::string(kTargetName),
        std::string(kTargetName) + " ", Path}) {
    SCOPED_TRACE(Name);
    EXPECT_EQ(Exec(kKillProgram, {Name, "R"}), 0u);
    // The walk ended at the end of the list, which is what it reports.
    EXPECT_EQ(Written(), (xttest::Writes{{"LastError", xttest::SystemText(ERROR_NO_MORE_FILES)},
                                         {"R", "False"}}));
  }
  EXPECT_TRUE(Running(Started.Handles[0]));
}

}  // namespace
