#include <new>

#include "UActions.h"
#include "UUtilities.h"
#include "UVariablesDump.h"

namespace xt {

// Clears plain names directly and prefix items through the host's dump,
// which is taken once, at the first prefix item, and reused by the later
// ones (taken again only while it is still empty).
bool ClearVariablesActionExec(PChar NameList) {
  try {
    TVariablesDump Dump;
    for (const TNameItem& Item : ParseNameList(NameList)) {
      if (!Item.IsPrefix) {
        DefineHostVariable(Item.Text);
        continue;
      }
      if (Dump.Empty()) Dump.Take();
      const std::string Prefix = Item.Prefix();
      for (const std::string& Line : Dump.Lines)
        if (DumpLineMatches(Line, Prefix)) DefineHostVariable(std::string(DumpLineName(Line)));
    }
  } catch (const std::bad_alloc&) {
    // Out of memory: stop where it happened; there is no error text for it.
  }
  return true;
}

}  // namespace xt
