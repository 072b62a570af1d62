#include "UActions.h"
#include "ULineSearch.h"
#include "UUtilities.h"

#include <exception>
#include <string>

namespace xt {

bool LineNumberExActionExec(PChar Source, PChar Search, PChar CaseFlag,
                            PChar ListVar, PChar CountVar) {
  try {
    SetHostVariable(CountVar, "0");
    const std::string List = ListVar;
    int32_t Next = 0;
    const TLineSearch Outcome =
        SearchSourceLines(Source, Search, CaseFlag, [&](uint64_t Line) {
          SetHostVariableItem(Next++, List, std::to_string(Line));
          return true;
        });
    switch (Outcome.Source) {
      case TLineSource::Blank:
        return true;
      case TLineSource::Unreadable:
        // A file that could not be read: nothing found, and no success.
        if (Next) SetHostVariable(CountVar, std::to_string(Next));
        return false;
      case TLineSource::Searched:
        break;
    }
    SetHostVariable(CountVar, std::to_string(Outcome.Scan.Matches));
    // The outcome of the last line decides, whatever the earlier ones gave.
    return Outcome.Scan.LastLineMatched;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace xt
