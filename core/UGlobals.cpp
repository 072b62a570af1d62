#include "UGlobals.h"

namespace xt {

uint32_t HostWindow = 0;
TAddActionProc AddActionProc = nullptr;
void* UnusedHostProc = nullptr;
TGetVarFunc GetVarFunc = nullptr;
TSetVarProc SetVarProc = nullptr;
TScriptLineProc ScriptLineProc = nullptr;
TInterfaceAccessFunc InterfaceAccessFunc = nullptr;

}  // namespace xt
