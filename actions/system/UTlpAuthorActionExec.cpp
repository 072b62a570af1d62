#include "UActions.h"
#include "UTlpFile.h"
#include "UUtilities.h"

namespace xt {

bool TlpAuthorActionExec(PChar Path, PChar ResultVar) {
  return ReadTlpFile(Path, ResultVar, [&](TTlpFile& File) {
    SetHostVariable(ResultVar, File.GetTlpAuthor());
  });
}

}  // namespace xt
