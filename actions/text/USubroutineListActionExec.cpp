#include <new>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// Numbered variables from an earlier, longer list stay as they were; the
// count says how many of them belong to this list.
bool SubroutineListActionExec(PChar ListVar, PChar CountVar) {
  SetHostVariable(CountVar, "0");
  try {
    TArrayStrings Names;
    GetSubroutineList(Names);
    if (Names.empty()) return true;
    for (size_t I = 0; I < Names.size(); ++I)
      SetHostVariableItem(static_cast<int32_t>(I), ListVar, Names[I]);
    SetHostVariable(CountVar, std::to_string(Names.size()));
  } catch (const std::bad_alloc&) {
    // Out of memory: the count stays at what was written last.
  }
  return true;
}

}  // namespace xt
