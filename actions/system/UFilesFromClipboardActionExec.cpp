#include <windows.h>
#include <shellapi.h>

#include "UActions.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

// Appends the names of a file-drop block on the clipboard (at most 260
// characters each), in the clipboard's order. False when the clipboard holds
// one but cannot be opened.
bool GetClipboardFiles(TArrayStrings& Files) {
  if (!IsClipboardFormatAvailable(CF_HDROP)) return true;
  const TClipboardOpen Clipboard;
  if (!Clipboard) return false;
  const auto Drop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
  if (!Drop) return true;
  const UINT Count = DragQueryFileA(Drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT I = 0; I < Count; ++I) {
    char Name[MAX_PATH + 1] = "";
    DragQueryFileA(Drop, I, Name, sizeof Name);
    Files.emplace_back(Name);
  }
  return true;
}

bool FilesFromClipboardActionExec(PChar ListVar, PChar CountVar) {
  SetHostVariable(CountVar, "0");
  TArrayStrings Files;
  if (!GetClipboardFiles(Files)) {
    SetLastErrorText(SCannotOpenClipboard);
    return false;
  }
  if (Files.empty()) return true;
  for (size_t I = 0; I < Files.size(); ++I)
    SetHostVariableItem(static_cast<int32_t>(I), ListVar, Files[I]);
  SetHostVariable(CountVar, std::to_string(Files.size()));
  return true;
}

}  // namespace xt
