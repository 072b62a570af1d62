// The power questions and the sleep states through the loaded library,
// against Wine's own answers. (The exit, suspend and monitor actions are
// never run here: see PowerSeamTest.cpp.)
#include <windows.h>

#include <gtest/gtest.h>

#include "HostTest.h"

namespace {

using xttest::HostTest;

constexpr int32_t kCanSuspend = 58, kCanPowerOff = 59, kCanHibernate = 60,
                  kDisableSleep = 62, kEnableSleep = 63;

TEST_F(HostTest, PowerQuestionsAnswerWhatPowerManagementAllows) {
  // Wine allows hibernating and powering off, not suspending.
  struct Case {
    int32_t Id;
    const char* Result;
  };
  for (const Case& C : {Case{kCanSuspend, "False"}, Case{kCanPowerOff, "True"},
                        Case{kCanHibernate, "True"}}) {
    SCOPED_TRACE(C.Id);
    EXPECT_EQ(Exec(C.Id, {"Res"}), 1u);  // true whatever the answer
    EXPECT_EQ(Written(), (xttest::Writes{{"Res", C.Result}}));
  }
}

TEST_F(HostTest, SleepActionsSetTheThreadsExecutionState) {
  EXPECT_EQ(Exec(kDisableSleep, {"Res"}), 1u);
  EXPECT_EQ(Written(), (xttest::Writes{{"Res", "True"}}));
  // Setting the same state again shows what the action left.
  EXPECT_EQ(SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED),
            0x80000003u);
  EXPECT_EQ(Exec(kEnableSleep, {"Res"}), 1u);
  EXPECT_EQ(Written(), (xttest::Writes{{"Res", "True"}}));
  EXPECT_EQ(SetThreadExecutionState(ES_CONTINUOUS), 0x80000000u);
  // Twice in a row still answers the previous state.
  EXPECT_EQ(Exec(kEnableSleep, {"Res"}), 1u);
  EXPECT_EQ(Written(), (xttest::Writes{{"Res", "True"}}));
}

}  // namespace
