// xtOpenFileDialog: the standard open dialog, one file or several.
#include "UActions.h"
#include "UFileDialogs.h"

namespace xt {

bool OpenFileDialogActionExec(PChar FileName, PChar DefaultExt, PChar Filter,
                              PChar FilterIndex, PChar StartFolder, PChar Title,
                              PChar OptionWords, PChar ResultVar) {
  return RunFileDialog(TFileDialogMember::OpenFile, FileName, DefaultExt, Filter,
                       FilterIndex, StartFolder, Title, OptionWords, ResultVar);
}

}  // namespace xt
