#include <new>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// Runs a text file of host script lines, one call per line, empty lines
// included. A missing file, or one that cannot be read (locked, no access,
// too large to hold), runs nothing: the action has no error text for it.
bool ExecActionsActionExec(PChar Path) {
  if (!FileExists(Path)) return true;
  try {
    std::string Data;
    if (!ReadWholeFile(Path, Data)) return true;
    ForEachLine(Data, [](std::string_view Line) { RunHostScriptLine(std::string(Line)); });
  } catch (const std::bad_alloc&) {
    // Out of memory: the lines not yet sent are not run.
  }
  return true;
}

}  // namespace xt
