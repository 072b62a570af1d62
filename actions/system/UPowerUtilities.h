// Privileges and power management for the power, session, sleep and monitor
// actions, and the one place through which the plug-in ends the session,
// stops or suspends the machine or switches the display.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "UTypes.h"

namespace xt {

// Enables (or disables) the named privilege in the process's access token.
// True when the thread's last error code is 0 afterwards; a privilege the
// token does not hold leaves ERROR_NOT_ALL_ASSIGNED and answers false.
// Without access tokens (not the NT family) the answer is true at once.
bool EnablePrivilege(const std::string& Name, bool Enable);

// The system calls that log off, shut down, reboot, suspend, hibernate or
// switch the display, together with the two calls that decide whether they
// are made (the token adjustment and the power-off question). The plug-in
// calls them only through this table, which points at the real functions;
// a test program that links the plug-in's code replaces it with a recorder
// before anything runs.
struct TPowerCalls {
  BOOL(WINAPI* AdjustTokenPrivileges)(HANDLE Token, BOOL DisableAll,
                                      PTOKEN_PRIVILEGES NewState, DWORD Length,
                                      PTOKEN_PRIVILEGES PreviousState,
                                      PDWORD ReturnLength);
  BOOLEAN(WINAPI* IsPwrShutdownAllowed)();
  BOOL(WINAPI* ExitWindowsEx)(UINT Flags, DWORD Reason);
  BOOLEAN(WINAPI* SetSuspendState)(BOOLEAN Hibernate, BOOLEAN ForceCritical,
                                   BOOLEAN DisableWakeEvent);
  // The monitor actions' WM_SYSCOMMAND / SC_MONITORPOWER message.
  LRESULT(WINAPI* SendMessageA)(HWND Window, UINT Message, WPARAM W, LPARAM L);
};
extern TPowerCalls PowerCalls;
// The real functions, as the shipped plug-in holds them.
extern const TPowerCalls SystemPowerCalls;

// The shutdown privilege the exit and suspend actions enable first.
constexpr const char* SShutdownPrivilege = "SeShutdownPrivilege";

// How the exit option text selects the forced forms: "EWX_FORCE" adds
// EWX_FORCE, "EWX_FORCEIFHUNG" adds EWX_FORCEIFHUNG, any other text (exact
// bytes, nothing trimmed) leaves the action's own flag alone.
uint32_t ExitWindowsFlags(uint32_t ActionFlag, std::string_view Option);

// The five exit actions: the power-off check when asked for, the shutdown
// privilege unless logging off, then ExitWindowsEx with the flags of the
// option; "True" or the system's text for the last error and "False".
struct TExitAction {
  uint32_t Flag;          // EWX_LOGOFF, EWX_POWEROFF, ...
  bool NeedsPrivilege;    // all but log-off
  bool NeedsPowerOff;     // power-off only
};
bool RunExitAction(const TExitAction& Action, PChar Option, PChar ResultVar);

// Suspend (Hibernate false) or hibernate, after enabling the privilege.
bool RunSuspendAction(bool Hibernate, PChar ResultVar);

// "True" or "False" by the answer of a power-management question.
bool RunPowerQuestion(BOOLEAN(WINAPI* Question)(), PChar ResultVar);

// Sets the calling thread's execution state: "True" and true when the call
// answers the previous state, "False" and false when it answers 0.
bool RunExecutionState(uint32_t State, PChar ResultVar);

// Sends SC_MONITORPOWER with State to the active window; "True" for a reply
// of 0, else "False"; always true.
bool RunMonitorPower(LPARAM State, PChar ResultVar);

}  // namespace xt
