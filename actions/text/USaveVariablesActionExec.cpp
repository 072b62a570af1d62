#include <new>

#include "UActions.h"
#include "UUtilities.h"
#include "UVariablesDump.h"

namespace xt {

// With a blank name list the host writes the file in its own form.
// Otherwise the chosen variables go to the file as "name=value" lines:
// prefix items take the dump's lines as they are, plain names that the dump
// knows take the name as written and the variable's current value.
bool SaveVariablesActionExec(PChar NameList, PChar TargetPath) {
  if (TrimBlanks(NameList).empty()) {
    RunHostScriptLine(FormatText("SaveVariables \"%s\"", {TargetPath}));
    return true;
  }
  try {
    const std::vector<TNameItem> Items = ParseNameList(NameList);
    TVariablesDump Dump;
    Dump.Take();
    TArrayStrings Chosen;
    for (const TNameItem& Item : Items) {
      if (Item.IsPrefix) {
        // A line without "=" (the empty prefix selects it) is kept as the
        // host wrote it, so "*" gives back the host's whole dump.
        const std::string Prefix = Item.Prefix();
        for (const std::string& Line : Dump.Lines)
          if (DumpLineMatches(Line, Prefix)) Chosen.push_back(Line);
        continue;
      }
      // No variable has the empty name: an empty item finds nothing, not
      // even a dump line without "=".
      if (Item.Text.empty()) continue;
      for (const std::string& Line : Dump.Lines) {
        if (SameTextLocale(DumpLineName(Line), Item.Text)) {
          Chosen.push_back(FormatText("%s=%s", {Item.Text, GetHostVariable(Item.Text)}));
          break;
        }
      }
    }
    // Nothing chosen leaves the target alone; a target that cannot be
    // written is left as it was (the action has no error text for it).
    if (!Chosen.empty()) WriteTextLines(TargetPath, Chosen);
  } catch (const std::bad_alloc&) {
    // Out of memory: nothing more is written.
  }
  return true;
}

}  // namespace xt
