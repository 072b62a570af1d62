// xtOpenImageDialog: the open dialog with a picture preview, one file or several.
#include "UActions.h"
#include "UFileDialogs.h"

namespace xt {

bool OpenImageDialogActionExec(PChar FileName, PChar DefaultExt, PChar Filter,
                               PChar FilterIndex, PChar StartFolder, PChar Title,
                               PChar OptionWords, PChar ResultVar) {
  return RunFileDialog(TFileDialogMember::OpenImage, FileName, DefaultExt, Filter,
                       FilterIndex, StartFolder, Title, OptionWords, ResultVar);
}

}  // namespace xt
