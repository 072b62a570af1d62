#include <windows.h>

#include <new>

#include "UActions.h"
#include "UUtilities.h"
#include "UWholeSplit.h"

namespace xt {

namespace {

void SetVariables(const TArrayStrings& Names, const TArrayStrings& Values) {
  if (Values.size() == Names.size()) {
    // One value for each name.
    for (size_t I = 0; I < Names.size(); ++I) SetHostVariable(Names[I], Values[I]);
  } else if (Values.size() == 1) {
    // The one value for every name.
    for (const std::string& Name : Names) SetHostVariable(Name, Values[0]);
  } else {
    // Every name becomes a numbered list of all the values: index by index,
    // and within an index name by name.
    for (size_t I = 0; I < Values.size(); ++I)
      for (const std::string& Name : Names)
        SetHostVariableItem(static_cast<int32_t>(I), Name, Values[I]);
  }
}

}  // namespace

// Names are split at ",", values at the separator ("|" when it is blank);
// the pieces are used as they are, without trimming. The separator is found
// only where a character starts, so a double-byte character whose second
// byte has the separator's code stays whole.
bool SetVarActionExec(PChar Names, PChar Values, PChar Separator) {
  if (TrimBlanks(Names).empty() || TrimBlanks(Values).empty()) {
    SetLastErrorText(InvalidArgumentsText("xtSetVar"));
    return false;
  }
  const std::string_view Delimiter =
      TrimBlanks(Separator).empty() ? std::string_view("|") : std::string_view(Separator);
  try {
    SetVariables(SplitString(",", Names), SplitStringWhole(Delimiter, Values, IsAnsiLeadByte));
  } catch (const std::bad_alloc&) {
    SetLastErrorText(SystemErrorText(ERROR_NOT_ENOUGH_MEMORY));
    return false;
  }
  return true;
}

}  // namespace xt
