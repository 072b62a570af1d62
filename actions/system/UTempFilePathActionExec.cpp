#include <algorithm>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// Every dot is taken out of the extension; no file is created.
bool TempFilePathActionExec(PChar Extension, PChar ResultVar) {
  std::string Plain = Extension;
  Plain.erase(std::remove(Plain.begin(), Plain.end(), '.'), Plain.end());
  SetHostVariable(ResultVar, MakeTempFilePath(Plain));
  return true;
}

}  // namespace xt
