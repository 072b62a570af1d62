#include "UActions.h"
#include "UHelp.h"

namespace xt {

bool OpenHelpSearchActionExec(PChar HelpFile, PChar ResultVar) {
  return HelpFileAction(HelpFile, ResultVar, [&] { return OpenHelpSearch(HelpFile); });
}

}  // namespace xt
