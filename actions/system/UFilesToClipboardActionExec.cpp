#include <windows.h>
#include <shlobj.h>

#include <cstring>

#include "UActions.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

// Puts the files on the clipboard as a file-drop block (CF_HDROP) with 8-bit
// names, as the Explorer's copy does; everything the clipboard held goes.
// False with ErrorText when the block cannot be made or placed.
bool CopyFilesToClipboard(const TArrayStrings& Files, std::string& ErrorText) {
  if (Files.empty()) return false;
  // Each name and its zero byte, then two more zero bytes.
  std::string Names;
  for (const std::string& Name : Files) {
    Names += Name;
    Names += '\0';
  }
  Names.append(2, '\0');
  constexpr uint32_t HeaderSize = 20;
  TGlobalBlock Block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE,
                                 HeaderSize + Names.size()));
  if (!Block) {
    ErrorText = LastSystemErrorText();
    return false;
  }
  {
    const TGlobalLock Lock(Block.Get());
    if (!Lock) {
      ErrorText = LastSystemErrorText();
      return false;
    }
    // The header's other fields (drop point, non-client flag, wide flag)
    // stay zero.
    char* Bytes = Lock.As<char>();
    std::memcpy(Bytes, &HeaderSize, sizeof HeaderSize);
    std::memcpy(Bytes + HeaderSize, Names.data(), Names.size());
  }
  // A window of our own owns the clipboard while it is filled; the data
  // stays there when the window goes.
  const TWindow Owner(CreateWindowExA(0, "STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE,
                                      nullptr, nullptr, nullptr));
  const TClipboardOpen Clipboard(Owner.Get());
  if (!Clipboard) {
    ErrorText = SCannotOpenClipboard;
    return false;
  }
  EmptyClipboard();
  if (!SetClipboardData(CF_HDROP, Block.Get())) {
    ErrorText = LastSystemErrorText();
    return false;
  }
  Block.Release();  // the clipboard's now
  return true;
}

bool FilesToClipboardActionExec(PChar PathList, PChar ResultVar) {
  if (TrimBlanks(PathList).empty())
    return ReportInvalidArguments("xtFilesToClipboard", ResultVar);
  TArrayStrings Files;
  for (std::string& Piece : SplitString("|", PathList))
    if (FileExists(Piece)) Files.push_back(std::move(Piece));
  // Nothing to place leaves the clipboard as it is.
  std::string ErrorText;
  if (!Files.empty() && !CopyFilesToClipboard(Files, ErrorText))
    return ReportFailure(ResultVar, ErrorText);
  return ReportSuccess(ResultVar);
}

}  // namespace xt
