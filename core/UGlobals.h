// The callback table: the values the host hands over, kept for the life of
// the library. All of them are null until the entry point that sets them runs.
#pragma once

#include "UTypes.h"

namespace xt {

// Adds one category header (id 0) or one action to the host's list. The
// kinds open array travels on the stack as its address, then the index of
// its last byte, then the parameter count (pushed in that order), which is
// why they stand here reversed.
using TAddActionProc = void(XT_HOSTCALL*)(int32_t Id, PChar Name, PChar Hint,
                                          uint32_t Count, int32_t KindsHigh,
                                          const uint8_t* Kinds);
// Reads a variable: the host stores a global-heap text (or null) in *Slot.
using TGetVarFunc = void(XT_HOSTCALL*)(PChar Name, char** Slot);
using TSetVarProc = void(XT_HOSTCALL*)(PChar Name, PChar Value);
using TScriptLineProc = void(XT_HOSTCALL*)(PChar Line);
// Answers a host-list request: a global-heap text (or null) in *Slot.
using TInterfaceAccessFunc = void(XT_HOSTCALL*)(int32_t Request, char** Slot);

extern uint32_t HostWindow;
extern TAddActionProc AddActionProc;
extern void* UnusedHostProc;
extern TGetVarFunc GetVarFunc;
extern TSetVarProc SetVarProc;
extern TScriptLineProc ScriptLineProc;
extern TInterfaceAccessFunc InterfaceAccessFunc;

// Request code of the publication's subroutine list.
constexpr int32_t kHostListSubroutines = 5;

}  // namespace xt
