#include "UActions.h"
#include "UHelp.h"

namespace xt {

// Closes every help window this process opened, whatever file it shows.
bool CloseHelpFileActionExec(PChar HelpFile, PChar ResultVar) {
  return HelpFileAction(HelpFile, ResultVar, [&] {
    CloseHelpFile(HelpFile);
    return true;
  });
}

}  // namespace xt
