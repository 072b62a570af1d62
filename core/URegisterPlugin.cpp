#include "UActionsMenu.h"
#include "UEntryPoints.h"

extern "C" void XT_HOSTCALL tlRegisterPlugIn(xt::TAddActionProc AddAction,
                                             void* HostProc,
                                             xt::TGetVarFunc GetVar,
                                             xt::TSetVarProc SetVar) {
  xt::GetVarFunc = GetVar;
  xt::SetVarProc = SetVar;
  xt::UnusedHostProc = HostProc;
  xt::AddActionProc = AddAction;
  xt::RegisterActions();
}
