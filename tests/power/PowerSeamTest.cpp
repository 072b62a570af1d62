// The exit, suspend and monitor actions against a recorder standing in for
// the system calls that would end the session, stop the machine or switch
// the display. Actions run through the plug-in's own dispatcher, linked into
// this program, in front of the stand-in host.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "LinkedHost.h"
#include "UPowerUtilities.h"
#include "WineWindows.h"

namespace {

using xttest::SystemText;

// What the recorder saw, in order, and how it answers.
struct TRecorder {
  // Holds one line per recorded call, the call's name followed by its arguments in decimal, so
  // comparing the whole vector checks order, arguments and the absence of extra calls at once.
  std::vector<std::string> Calls;
  DWORD AdjustError = ERROR_SUCCESS;  // left by an adjustment that answers true
  BOOLEAN PowerOffAllowed = TRUE;
  DWORD PowerOffError = ERROR_SUCCESS;
  BOOL ExitAnswer = TRUE;
  BOOLEAN SuspendAnswer = TRUE;
  DWORD RefusalError = ERROR_SUCCESS;  // left by a refused exit or suspend
  LRESULT Reply = 0;
  // Kept apart from Calls because a window handle differs from run to run and could not stand in
  // an expected text.
  HWND SentTo = nullptr;
} R;

// Leaves the token untouched and answers TRUE whatever AdjustError says. The system's function
// behaves the same way when it cannot assign a privilege: it succeeds and only the last error
// tells.
BOOL WINAPI RecordAdjust(HANDLE Token, BOOL DisableAll, PTOKEN_PRIVILEGES NewState,
                         DWORD Length, PTOKEN_PRIVILEGES, PDWORD) {
  char Name[64] = {};
  DWORD Size = sizeof Name;
  // The system picks the LUID's value, so it is turned back into its name to give a text that
  // tests can compare.
  LookupPrivilegeNameA(nullptr, &NewState->Privileges[0].Luid, Name, &Size);
  R.Calls.push_back("adjust " + std::string(Name) + " " +
                    std::to_string(NewState->PrivilegeCount) + " " +
                    std::to_string(NewState->Privileges[0].Attributes) +
                    (DisableAll ? " all" : "") + (Token ? "" : " no-token") +
                    " " + std::to_string(Length));
  // Has to stay after the name lookup, which may set the last error itself and so hide the code
  // the caller is meant to find.
  SetLastError(R.AdjustError);
  return TRUE;
}
BOOLEAN WINAPI RecordPowerOffQuestion() {
  R.Calls.push_back("power-off allowed?");
  // Set for either answer, unlike in the exit and suspend recorders, which touch the last error
  // only when they refuse.
  SetLastError(R.PowerOffError);
  return R.PowerOffAllowed;
}
BOOL WINAPI RecordExit(UINT Flags, DWORD Reason) {
  R.Calls.push_back("exit " + std::to_string(Flags) + " " + std::to_string(Reason));
  if (!R.ExitAnswer) SetLastError(R.RefusalError);
  return R.ExitAnswer;
}
BOOLEAN WINAPI RecordSuspend(BOOLEAN Hibernate, BOOLEAN ForceCritical, BOOLEAN NoWake) {
  R.Calls.push_back("suspend " + std::to_string(Hibernate) + " " +
                    std::to_string(ForceCritical) + " " + std::to_string(NoWake));
  if (!R.SuspendAnswer) SetLastError(R.RefusalError);
  return R.SuspendAnswer;
}
LRESULT WINAPI RecordSend(HWND Window, UINT Message, WPARAM W, LPARAM L) {
  R.SentTo = Window;
  R.Calls.push_back("send " + std::to_string(Message) + " " + std::to_string(W) + " " +
                    std::to_string(L));
  return R.Reply;
}

// The table as the plug-in's code held it, then the recorder, in place
// before any test (or any other code of this program) runs.
const xt::TPowerCalls Original = xt::PowerCalls;
// Objects at namespace scope in one source file are initialized in the order they are defined, so
// Original has copied the table before this overwrites it. Swapped, Original would hold the
// recorders, and both PowerTable and RealPrivilege would lose the system's functions.
const bool Installed = [] {
  xt::PowerCalls = {&RecordAdjust, &RecordPowerOffQuestion, &RecordExit, &RecordSuspend,
                    &RecordSend};
  return true;
}();

constexpr int32_t kLogOff = 51, kPowerOff = 52, kReboot = 53, kRestart = 54,
                  kShutdown = 55, kSuspend = 56, kHibernate = 57, kMonitorOff = 75,
                  kMonitorOn = 76;
// One privilege with attribute 2 (SE_PRIVILEGE_ENABLED) and a length of 16, the size of
// TOKEN_PRIVILEGES with one entry: 4 for the count, 8 for the LUID, 4 for the attributes. No "
// all" or " no-token" also means that a token was passed and DisableAll was false.
const std::string kAdjust = "adjust SeShutdownPrivilege 1 2 16";

class PowerSeam : public xttest::LinkedHostTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Installed);
    LinkedHostTest::SetUp();
    // R is shared by all tests in this program, so answers set by one would reach the next.
    // Resetting after the base SetUp also drops whatever was recorded while that ran.
    R = TRecorder{};
  }
  // The failure report: the system's text, then "False".
  static xttest::Writes Failed(DWORD Code) {
    return {{"LastError", SystemText(Code)}, {"Res", "False"}};
  }
};

// Reads the saved copy, since xt::PowerCalls already holds the recorders by now. It compares
// addresses only and calls none of the functions.
TEST(PowerTable, StartsWithTheSystemsFunctions) {
  EXPECT_EQ(Original.ExitWindowsEx, xt::SystemPowerCalls.ExitWindowsEx);
  EXPECT_EQ(Original.SetSuspendState, xt::SystemPowerCalls.SetSuspendState);
  EXPECT_EQ(Original.SendMessageA, xt::SystemPowerCalls.SendMessageA);
  EXPECT_EQ(Original.AdjustTokenPrivileges, xt::SystemPowerCalls.AdjustTokenPrivileges);
  EXPECT_EQ(Original.IsPwrShutdownAllowed, xt::SystemPowerCalls.IsPwrShutdownAllowed);
}

// The expected flags are the action's own value combined with 4 for EWX_FORCE or 16 for
// EWX_FORCEIFHUNG: power-off gives 8 | 4 = 12, restart 64 | 16 = 80. An option counts only when it
// matches exactly, so another case, an added blank or two options together add nothing, and
// neither does another flag's name: shutdown with EWX_POWEROFF stays 1.
TEST_F(PowerSeam, ExitFlagsByActionAndOption) {
  struct Case {
    int32_t Id;
    const char* Option;
    unsigned Flags;
  };
  const Case Cases[] = {
      {kLogOff, "", 0},          {kLogOff, "EWX_FORCE", 4},   {kLogOff, "EWX_FORCEIFHUNG", 16},
      {kLogOff, "ewx_force", 0}, {kLogOff, "EWX_FORCE ", 0},  {kLogOff, " EWX_FORCE", 0},
      {kLogOff, "EWX_FORCEIFHUNG EWX_FORCE", 0},              {kLogOff, "EWX_LOGOFF", 0},
      {kPowerOff, "", 8},        {kPowerOff, "EWX_FORCE", 12}, {kPowerOff, "EWX_FORCEIFHUNG", 24},
      {kReboot, "", 2},          {kReboot, "EWX_FORCE", 6},   {kReboot, "EWX_FORCEIFHUNG", 18},
      {kRestart, "", 64},        {kRestart, "EWX_FORCE", 68}, {kRestart, "EWX_FORCEIFHUNG", 80},
      {kShutdown, "", 1},        {kShutdown, "EWX_FORCE", 5}, {kShutdown, "EWX_FORCEIFHUNG", 17},
      {kShutdown, "EWX_POWEROFF", 1},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(std::to_string(C.Id) + " \"" + C.Option + "\"");
    // SetUp runs once per test, not per row, so earlier rows' calls would otherwise pile up.
    R.Calls.clear();
    EXPECT_EQ(Exec(C.Id, {C.Option, "Res"}), 1u);
    // The privilege comes first except for log-off; power-off asks first
    // whether it is allowed.
    std::vector<std::string> Want;
    if (C.Id == kPowerOff) Want.push_back("power-off allowed?");
    if (C.Id != kLogOff) Want.push_back(kAdjust);
    Want.push_back("exit " + std::to_string(C.Flags) + " 0");
    EXPECT_EQ(R.Calls, Want);
    EXPECT_EQ(Written(), (xttest::Writes{{"Res", "True"}}));
  }
}

TEST_F(PowerSeam, SuspendAndHibernateTakeThePrivilegeFirst) {
  EXPECT_EQ(Exec(kSuspend, {"Res"}), 1u);
  EXPECT_EQ(Exec(kHibernate, {"Res"}), 1u);
  // Calls is not cleared between the two actions; the second adjustment shows that the privilege
  // is requested for each action and not remembered from the first.
  EXPECT_EQ(R.Calls, (std::vector<std::string>{kAdjust, "suspend 0 0 0", kAdjust,
                                                "suspend 1 0 0"}));
  EXPECT_EQ(Written(), (xttest::Writes{{"Res", "True"}}));
}

TEST_F(PowerSeam, APrivilegeNotGrantedStopsAllButLogOff) {
  // The adjustment still answers TRUE, so the actions can notice the missing privilege only
  // through the last error.
  R.AdjustError = ERROR_NOT_ALL_ASSIGNED;
  for (int32_t Id : {kPowerOff, kReboot, kRestart, kShutdown, kSuspend, kHibernate}) {
    SCOPED_TRACE(Id);
    R.Calls.clear();
    // Suspend and hibernate (56 and 57) take just the result variable, while the lower numbers
    // take the option before it.
    const std::vector<std::string> Params =
        Id >= kSuspend ? std::vector<std::string>{"Res"}
                       : std::vector<std::string>{"EWX_FORCE", "Res"};
    EXPECT_EQ(Exec(Id, Params), 0u);
    EXPECT_EQ(R.Calls.back(), kAdjust);  // and no call after it
    EXPECT_EQ(Written(), Failed(ERROR_NOT_ALL_ASSIGNED));
  }
  R.Calls.clear();
  EXPECT_EQ(Exec(kLogOff, {"", "Res"}), 1u);
  // Log-off goes through with the same AdjustError in force because it never asks for the
  // privilege.
  EXPECT_EQ(R.Calls, std::vector<std::string>{"exit 0 0"});
}

// The question comes before the privilege, so a refusal must leave a single recorded call, and the
// reported text must come from the question's own error.
TEST_F(PowerSeam, PowerOffNotAllowedAsksNothingMore) {
  R.PowerOffAllowed = FALSE;
  R.PowerOffError = ERROR_NOT_SUPPORTED;
  EXPECT_EQ(Exec(kPowerOff, {"EWX_FORCE", "Res"}), 0u);
  EXPECT_EQ(R.Calls, std::vector<std::string>{"power-off allowed?"});
  EXPECT_EQ(Written(), Failed(ERROR_NOT_SUPPORTED));
}

TEST_F(PowerSeam, ARefusedCallReportsItsError) {
  R.ExitAnswer = FALSE;
  R.SuspendAnswer = FALSE;
  R.RefusalError = ERROR_ACCESS_DENIED;
  for (int32_t Id : {kLogOff, kPowerOff, kReboot, kRestart, kShutdown}) {
    SCOPED_TRACE(Id);
    EXPECT_EQ(Exec(Id, {"", "Res"}), 0u);
    EXPECT_EQ(Written(), Failed(ERROR_ACCESS_DENIED));
  }
  // A code different from the first loop's, so a stale error from the exit actions could not pass
  // here.
  R.RefusalError = ERROR_PRIVILEGE_NOT_HELD;
  for (int32_t Id : {kSuspend, kHibernate}) {
    SCOPED_TRACE(Id);
    EXPECT_EQ(Exec(Id, {"Res"}), 0u);
    EXPECT_EQ(Written(), Failed(ERROR_PRIVILEGE_NOT_HELD));
  }
}

TEST_F(PowerSeam, MonitorActionsSendToTheActiveWindow) {
  HWND Window = CreateWindowExA(0, "STATIC", "monitor", WS_OVERLAPPEDWINDOW, 10, 10, 100,
                                80, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(Window);
  ShowWindow(Window, SW_SHOW);
  SetActiveWindow(Window);
  ASSERT_EQ(GetActiveWindow(), Window);
  struct Case {
    int32_t Id;
    LRESULT Reply;
    const char* Result;
  };
  // Only a reply of 0 gives "True"; a positive and a negative reply both give "False".
  for (const Case& C : {Case{kMonitorOff, 0, "True"}, Case{kMonitorOn, 0, "True"},
                        Case{kMonitorOff, 1, "False"}, Case{kMonitorOn, -1, "False"}}) {
    SCOPED_TRACE(C.Id);
    R.Calls.clear();
    R.SentTo = nullptr;
    R.Reply = C.Reply;
    EXPECT_EQ(Exec(C.Id, {"Res"}), 1u);  // true whatever the reply
    const char* State = C.Id == kMonitorOff ? "2" : "-1";
    // 274 is WM_SYSCOMMAND and 61808 (0xF170) is SC_MONITORPOWER; the last number is the display
    // state, 2 for off and -1 for on.
    EXPECT_EQ(R.Calls, std::vector<std::string>{"send 274 61808 " + std::string(State)});
    EXPECT_EQ(R.SentTo, Window);
    EXPECT_EQ(Written(), (xttest::Writes{{"Res", C.Result}}));
  }
  // The active window is the calling thread's own: a thread without one
  // sends to none, though this thread's window is in the foreground.
  ASSERT_EQ(GetForegroundWindow(), Window);
  using TSelf = std::remove_pointer_t<decltype(this)>;
  // A thread routine receives a single pointer, so this carries the fixture in and the answer out.
  // It lives on this function's stack, which the endless wait below keeps valid until the thread
  // is done.
  struct TCall {
    TSelf* Test;
    uint32_t Answer = 0;
    static DWORD WINAPI Run(LPVOID P) {
      auto* C = static_cast<TCall*>(P);
      C->Answer = C->Test->Exec(kMonitorOff, {"Res"});
      return 0;
    }
  } Call{this};
  // Starts from a real handle, so finding nullptr afterwards proves that the thread's send was
  // recorded with no window. R.Reply is still -1 from the last row, which does not affect the
  // answer of 1.
  R.SentTo = Window;
  HANDLE Thread = CreateThread(nullptr, 0, &TCall::Run, &Call, 0, nullptr);
  ASSERT_TRUE(Thread);
  // R has no lock; it is read again only once the thread that wrote to it has ended.
  WaitForSingleObject(Thread, INFINITE);
  CloseHandle(Thread);
  EXPECT_EQ(Call.Answer, 1u);
  EXPECT_EQ(R.SentTo, nullptr);
  DestroyWindow(Window);
}

// The privilege itself, with the system's token adjustment back in place
// for these tests (it changes nothing beyond this process's token).
class RealPrivilege : public testing::Test {
 protected:
  void SetUp() override { xt::PowerCalls.AdjustTokenPrivileges = Original.AdjustTokenPrivileges; }
  // Puts the recorder back so that PowerSeam tests run later do not adjust the real token. The
  // other four entries stay recorders throughout.
  void TearDown() override { xt::PowerCalls.AdjustTokenPrivileges = &RecordAdjust; }
  // PrivilegeCheck looks for an enabled privilege, so one that the token holds but has disabled
  // gives false, as does a token that cannot be opened.
  static bool Enabled(const char* Name) {
    HANDLE Token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &Token)) return false;
    PRIVILEGE_SET Set{};
    Set.PrivilegeCount = 1;
    LookupPrivilegeValueA(nullptr, Name, &Set.Privilege[0].Luid);
    BOOL Held = FALSE;
    PrivilegeCheck(Token, &Set, &Held);
    CloseHandle(Token);
    return Held != FALSE;
  }
};

TEST_F(RealPrivilege, EnablesAndDisablesInTheProcessToken) {
  SetLastError(ERROR_ACCESS_DENIED);  // an older code does not count
  // Disabling first makes sure that the final check sees the effect of enabling and not the state
  // the process started with.
  EXPECT_TRUE(xt::EnablePrivilege("SeShutdownPrivilege", false));
  EXPECT_FALSE(Enabled("SeShutdownPrivilege"));
  EXPECT_TRUE(xt::EnablePrivilege("SeShutdownPrivilege", true));
  // Read before Enabled runs, whose own system calls may change the last error.
  EXPECT_EQ(GetLastError(), 0u);
  EXPECT_TRUE(Enabled("SeShutdownPrivilege"));
}

// The lookup's code has to survive whatever EnablePrivilege does before it returns, since callers
// learn the cause only from the last error.
TEST_F(RealPrivilege, AnUnknownNameFailsWithTheLookupsError) {
  EXPECT_FALSE(xt::EnablePrivilege("SeNoSuchPrivilege", true));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_SUCH_PRIVILEGE));
}

}  // namespace
