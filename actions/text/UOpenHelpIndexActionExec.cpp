#include "UActions.h"
#include "UHelp.h"

namespace xt {

bool OpenHelpIndexActionExec(PChar HelpFile, PChar Keyword, PChar ResultVar) {
  return HelpFileAction(HelpFile, ResultVar,
                        [&] { return OpenHelpIndex(HelpFile, Keyword); });
}

}  // namespace xt
