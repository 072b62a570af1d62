// The six routines the library exports to the host, in the host's calling
// convention (see UTypes.h).
#pragma once

#include "UGlobals.h"

extern "C" {

// Stack argument: the hint slot.
void XT_HOSTCALL tlInitPlugIn(uint32_t HostWindowValue, char** TitleSlot,
                              char** AuthorSlot, char** HintSlot);
// Stack argument: the set-variable routine.
void XT_HOSTCALL tlRegisterPlugIn(xt::TAddActionProc AddAction, void* HostProc,
                                  xt::TGetVarFunc GetVar,
                                  xt::TSetVarProc SetVar);
void XT_HOSTCALL tlRegisterScriptProcessor(xt::TScriptLineProc ScriptLine);
void XT_HOSTCALL tlRegisterInterfaceAccess(xt::TInterfaceAccessFunc Access);
// 0 or 1 in the whole of EAX.
uint32_t XT_HOSTCALL tlExecAction(int32_t ActionId, xt::PChar* Params);
void XT_HOSTCALL tlMessage();
}
