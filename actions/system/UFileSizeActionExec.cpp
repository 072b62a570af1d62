#include <windows.h>

#include "UActions.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

// The size the file's directory entry records; the file is not opened.
bool FileSizeActionExec(PChar FileName, PChar ResultVar) {
  if (!FileExists(FileName)) return ReportFailure(ResultVar, FileNotExistsText(FileName));
  WIN32_FIND_DATAA Entry;
  TFindHandle Search(FindFirstFileA(FileName, &Entry));
  if (!Search) return ReportFailure(ResultVar, LastSystemErrorText());
  const uint64_t Size =
      (static_cast<uint64_t>(Entry.nFileSizeHigh) << 32) | Entry.nFileSizeLow;
  SetHostVariable(ResultVar, std::to_string(Size));
  return true;
}

}  // namespace xt
