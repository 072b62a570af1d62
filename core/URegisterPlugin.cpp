#include "UActionsMenu.h"
#include "UEntryPoints.h"
#include "USehBoundary.h"

extern "C" void XT_HOSTCALL tlRegisterPlugIn(xt::TAddActionProc AddAction,
                                             void* HostProc,
                                             xt::TGetVarFunc GetVar,
                                             xt::TSetVarProc SetVar) {
  xt::GetVarFunc = GetVar;
  xt::SetVarProc = SetVar;
  xt::UnusedHostProc = HostProc;
  xt::AddActionProc = AddAction;
  // An error the host raises in add-action goes back to it once the
  // registration's frames are gone.
  xt::RunEntryPoint([] { xt::RegisterActions(); });
}
