#include <windows.h>
#include <shellapi.h>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

// The type name the shell shows for a file, folder or drive; the empty text
// when the shell knows nothing of the path.
std::string GetFileTypeName(const std::string& Path) {
  SHFILEINFOA Info{};
  SHGetFileInfoA(Path.c_str(), 0, &Info, sizeof Info, SHGFI_TYPENAME);
  return std::string(Info.szTypeName, strnlen(Info.szTypeName, sizeof Info.szTypeName));
}

bool FileTypeNameActionExec(PChar Path, PChar ResultVar) {
  SetHostVariable(ResultVar, GetFileTypeName(Path));
  return true;
}

}  // namespace xt
