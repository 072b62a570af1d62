#include "UActions.h"
#include "UUtilities.h"

namespace xt {

bool FileShortPathActionExec(PChar FileName, PChar ResultVar) {
  if (!FileExists(FileName)) return ReportFailure(ResultVar, FileNotExistsText(FileName));
  std::string Form;
  if (!GetPathForm(FileName, /*LongForm=*/false, Form))
    return ReportFailure(ResultVar, LastSystemErrorText());
  SetHostVariable(ResultVar, Form);
  return true;
}

}  // namespace xt
