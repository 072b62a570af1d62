#include "UActions.h"
#include "ULineSearch.h"
#include "UUtilities.h"

#include <exception>
#include <string>

namespace xt {

bool LineNumberActionExec(PChar Source, PChar Search, PChar CaseFlag,
                          PChar ResultVar) {
  try {
    uint64_t Found = 0;
    const TLineSearch Outcome =
        SearchSourceLines(Source, Search, CaseFlag, [&Found](uint64_t Line) {
          Found = Line;
          return false;  // the first matching line is the answer
        });
    if (Outcome.Source == TLineSource::Blank) return true;
    if (Found) {
      SetHostVariable(ResultVar, std::to_string(Found));
      return true;
    }
    // An existing file without lines has nothing to report.
    if (Outcome.Source == TLineSource::Searched && !Outcome.Scan.HasLines)
      return true;
    // No matching line, or a file that could not be read.
    SetHostVariable(ResultVar, SFalse);
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace xt
