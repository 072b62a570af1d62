#include <windows.h>

#include <cstring>

#include "UActions.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

// True when the listing of the folder holds nothing but "." and ".."; a
// missing folder, a file and a folder that cannot be listed give false.
bool IsDirectoryEmpty(const std::string& Folder) {
  std::string Pattern = Folder;
  if (Pattern.empty() || Pattern.back() != '\\') Pattern += '\\';
  Pattern += '*';
  WIN32_FIND_DATAA Entry;
  TFindHandle Search(FindFirstFileA(Pattern.c_str(), &Entry));
  if (!Search) Entry.cFileName[0] = '\0';
  bool Empty = false;
  for (int Step = 0; Step < 2; ++Step) {
    if (std::strcmp(Entry.cFileName, ".") != 0 && std::strcmp(Entry.cFileName, "..") != 0)
      continue;
    Empty = !FindNextFileA(Search.Get(), &Entry);
    if (Empty) Entry.cFileName[0] = '\0';
  }
  return Empty;
}

bool DirIsEmptyActionExec(PChar Folder, PChar ResultVar) {
  SetHostVariable(ResultVar, BoolText(IsDirectoryEmpty(Folder)));
  return true;
}

}  // namespace xt
