#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// Numbered variables from an earlier, longer list stay as they were; the
// count says how many of them belong to this list.
bool SubroutineListActionExec(PChar ListVar, PChar CountVar) {
  SetHostVariable(CountVar, "0");
  TArrayStrings Names;
  GetSubroutineList(Names);
  if (!Names.empty()) {
    for (size_t I = 0; I < Names.size(); ++I)
      SetHostVariableItem(static_cast<int32_t>(I), ListVar, Names[I]);
    SetHostVariable(CountVar, std::to_string(Names.size()));
  }
  return true;
}

}  // namespace xt
