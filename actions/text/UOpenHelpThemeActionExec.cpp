#include "UActions.h"
#include "UHelp.h"
#include "UUtilities.h"

namespace xt {

// A topic that is an integer text is a context number, anything else a
// topic name inside the file.
bool OpenHelpThemeActionExec(PChar HelpFile, PChar Topic, PChar ResultVar) {
  return HelpFileAction(HelpFile, ResultVar, [&] {
    int32_t Context = 0;
    return TryParseIntegerText(Topic, Context) ? OpenHelpContext(HelpFile, Context)
                                               : OpenHelpTopic(HelpFile, Topic);
  });
}

}  // namespace xt
