// xtSaveFileDialog: the standard save dialog.
#include "UActions.h"
#include "UFileDialogs.h"

namespace xt {

bool SaveFileDialogActionExec(PChar FileName, PChar DefaultExt, PChar Filter,
                              PChar FilterIndex, PChar StartFolder, PChar Title,
                              PChar OptionWords, PChar ResultVar) {
  return RunFileDialog(TFileDialogMember::SaveFile, FileName, DefaultExt, Filter,
                       FilterIndex, StartFolder, Title, OptionWords, ResultVar);
}

}  // namespace xt
