// xtSaveImageDialog: the save dialog with a picture preview.
#include "UActions.h"
#include "UFileDialogs.h"

namespace xt {

bool SaveImageDialogActionExec(PChar FileName, PChar DefaultExt, PChar Filter,
                               PChar FilterIndex, PChar StartFolder, PChar Title,
                               PChar OptionWords, PChar ResultVar) {
  return RunFileDialog(TFileDialogMember::SaveImage, FileName, DefaultExt, Filter,
                       FilterIndex, StartFolder, Title, OptionWords, ResultVar);
}

}  // namespace xt
