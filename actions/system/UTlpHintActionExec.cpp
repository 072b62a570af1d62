#include "UActions.h"
#include "UTlpFile.h"
#include "UUtilities.h"

namespace xt {

bool TlpHintActionExec(PChar Path, PChar ResultVar) {
  return ReadTlpFile(Path, ResultVar, [&](TTlpFile& File) {
    SetHostVariable(ResultVar, File.GetTlpHint());
  });
}

}  // namespace xt
