#include "UPowerUtilities.h"

#include <powrprof.h>

#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

namespace {

// The real functions behind the table. Wrappers of this unit's own keep the
// table a constant, filled before any code of the program runs.
BOOL WINAPI SystemAdjustTokenPrivileges(HANDLE Token, BOOL DisableAll,
                                        PTOKEN_PRIVILEGES NewState, DWORD Length,
                                        PTOKEN_PRIVILEGES PreviousState,
                                        PDWORD ReturnLength) {
  return ::AdjustTokenPrivileges(Token, DisableAll, NewState, Length,
                                 PreviousState, ReturnLength);
}
BOOLEAN WINAPI SystemIsPwrShutdownAllowed() { return ::IsPwrShutdownAllowed(); }
BOOL WINAPI SystemExitWindowsEx(UINT Flags, DWORD Reason) {
  return ::ExitWindowsEx(Flags, Reason);
}
BOOLEAN WINAPI SystemSetSuspendState(BOOLEAN Hibernate, BOOLEAN ForceCritical,
                                     BOOLEAN DisableWakeEvent) {
  return ::SetSuspendState(Hibernate, ForceCritical, DisableWakeEvent);
}
LRESULT WINAPI SystemSendMessageA(HWND Window, UINT Message, WPARAM W, LPARAM L) {
  return ::SendMessageA(Window, Message, W, L);
}

// "True", or the system's text for the last error code and "False".
bool FinishPowerCall(bool Done, PChar ResultVar) {
  return Done ? ReportSuccess(ResultVar) : ReportLastSystemError(ResultVar);
}

}  // namespace

constexpr TPowerCalls SystemPowerCalls{
    &SystemAdjustTokenPrivileges, &SystemIsPwrShutdownAllowed,
    &SystemExitWindowsEx, &SystemSetSuspendState, &SystemSendMessageA};
constinit TPowerCalls PowerCalls = SystemPowerCalls;

bool EnablePrivilege(const std::string& Name, bool Enable) {
  if (GetVersion() & 0x80000000u) return true;  // no access tokens
  THandle Token;
  if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY,
                       Token.Receive())) {
    LUID Id{};
    if (LookupPrivilegeValueA(nullptr, Name.c_str(), &Id)) {
      TOKEN_PRIVILEGES NewState{};
      NewState.PrivilegeCount = 1;
      NewState.Privileges[0].Luid = Id;
      NewState.Privileges[0].Attributes = Enable ? SE_PRIVILEGE_ENABLED : 0;
      TOKEN_PRIVILEGES Previous{};
      DWORD PreviousLength = 0;
      // The adjustment reports through the last error code even when it
      // answers true (ERROR_NOT_ALL_ASSIGNED); start it from 0.
      SetLastError(ERROR_SUCCESS);
      PowerCalls.AdjustTokenPrivileges(Token.Get(), FALSE, &NewState,
                                       sizeof Previous, &Previous,
                                       &PreviousLength);
    }
  }
  const DWORD Code = GetLastError();
  Token.Reset();
  SetLastError(Code);  // for the caller's report
  return Code == ERROR_SUCCESS;
}

uint32_t ExitWindowsFlags(uint32_t ActionFlag, std::string_view Option) {
  if (Option == "EWX_FORCE") return ActionFlag | EWX_FORCE;
  if (Option == "EWX_FORCEIFHUNG") return ActionFlag | EWX_FORCEIFHUNG;
  return ActionFlag;
}

bool RunExitAction(const TExitAction& Action, PChar Option, PChar ResultVar) {
  const bool Done =
      (!Action.NeedsPowerOff || PowerCalls.IsPwrShutdownAllowed()) &&
      (!Action.NeedsPrivilege || EnablePrivilege(SShutdownPrivilege, true)) &&
      PowerCalls.ExitWindowsEx(ExitWindowsFlags(Action.Flag, Option), 0);
  return FinishPowerCall(Done, ResultVar);
}

bool RunSuspendAction(bool Hibernate, PChar ResultVar) {
  const bool Done = EnablePrivilege(SShutdownPrivilege, true) &&
                    PowerCalls.SetSuspendState(Hibernate, FALSE, FALSE);
  return FinishPowerCall(Done, ResultVar);
}

bool RunPowerQuestion(BOOLEAN(WINAPI* Question)(), PChar ResultVar) {
  SetHostVariable(ResultVar, BoolText(Question() != FALSE));
  return true;
}

bool RunExecutionState(uint32_t State, PChar ResultVar) {
  const bool Done = SetThreadExecutionState(State) != 0;
  SetHostVariable(ResultVar, BoolText(Done));
  return Done;
}

bool RunMonitorPower(LPARAM State, PChar ResultVar) {
  const LRESULT Reply =
      PowerCalls.SendMessageA(GetActiveWindow(), WM_SYSCOMMAND, SC_MONITORPOWER, State);
  SetHostVariable(ResultVar, BoolText(Reply == 0));
  return true;
}

}  // namespace xt
