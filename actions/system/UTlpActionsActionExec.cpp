#include <string>

#include "UActions.h"
#include "UTlpFile.h"
#include "UUtilities.h"

namespace xt {

// Each action i gives the variables i<Base>0 to i<Base>3: name, hint,
// category and parameter count. The result variable is written only on
// failure.
bool TlpActionsActionExec(PChar Path, PChar ListBase, PChar CountVar,
                          PChar ResultVar) {
  SetHostVariable(CountVar, "0");
  return ReadTlpFile(Path, ResultVar, [&](TTlpFile& File) {
    const TTlpActions& Actions = File.GetTlpActions();
    if (Actions.Count() == 0) return;
    for (size_t I = 0; I < Actions.Count(); ++I) {
      const TTlpAction& Action = Actions.GetItem(I);
      const std::string Base = std::to_string(I) + ListBase;
      SetHostVariableItem(0, Base, Action.Name);
      SetHostVariableItem(1, Base, Action.Hint);
      SetHostVariableItem(2, Base, Action.Category);
      SetHostVariableItem(3, Base, std::to_string(Action.ParamCount));
    }
    SetHostVariable(CountVar, std::to_string(Actions.Count()));
  });
}

}  // namespace xt
