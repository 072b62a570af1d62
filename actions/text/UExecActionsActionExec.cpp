#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// Runs a text file of host script lines, one call per line, empty lines
// included. A missing file, or one that cannot be read (locked, no access),
// runs nothing: the action has no error text for either.
bool ExecActionsActionExec(PChar Path) {
  if (!FileExists(Path)) return true;
  std::string Data;
  if (!ReadWholeFile(Path, Data)) return true;
  ForEachLine(Data, [](std::string_view Line) { RunHostScriptLine(std::string(Line)); });
  return true;
}

}  // namespace xt
