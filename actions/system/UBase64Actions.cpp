// The file-error wording shared by the Base64 file actions.
#include <windows.h>

#include "UBase64Actions.h"

namespace xt {

std::string FileErrorText(std::string_view Pattern, const std::string& Path) {
  const std::string Reason = LastSystemErrorText();
  std::string Full = Path;
  char Buffer[MAX_PATH * 4];
  const DWORD Length = GetFullPathNameA(Path.c_str(), sizeof Buffer, Buffer, nullptr);
  if (Length > 0 && Length < sizeof Buffer) Full.assign(Buffer, Length);
  return FormatText(Pattern, {Full, Reason});
}

}  // namespace xt
