#include "UEntryPoints.h"

extern "C" void XT_HOSTCALL tlRegisterScriptProcessor(
    xt::TScriptLineProc ScriptLine) {
  xt::ScriptLineProc = ScriptLine;
}
