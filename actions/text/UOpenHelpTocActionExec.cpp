#include "UActions.h"
#include "UHelp.h"

namespace xt {

bool OpenHelpTocActionExec(PChar HelpFile, PChar ResultVar) {
  return HelpFileAction(HelpFile, ResultVar, [&] { return OpenHelpToc(HelpFile); });
}

}  // namespace xt
