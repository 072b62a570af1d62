// xtFolderDialog: the shell's folder browser, rooted at an existing start
// folder.
#include "UFolderDialogActionExec.h"

#include <shlobj.h>

#include "UActions.h"
#include "UDialogCommon.h"
#include "UUtilities.h"

namespace xt {

TCoTaskMem PathToPidl(const std::wstring& Path) {
  TComPtr<IShellFolder> Desktop;
  if (FAILED(SHGetDesktopFolder(Desktop.Receive())) || !Desktop) return {};
  std::wstring Name = Path;  // ParseDisplayName takes a writable text
  PIDLIST_RELATIVE List = nullptr;
  if (FAILED(Desktop->ParseDisplayName(nullptr, nullptr, Name.data(), nullptr,
                                       &List, nullptr))) {
    CoTaskMemFree(List);
    return {};
  }
  return TCoTaskMem(List);
}

std::string BrowseForFolder(HWND Owner, const std::string& Title,
                            const std::string& StartFolder, uint32_t Flags) {
  char DisplayName[MAX_PATH + 1] = {};
  BROWSEINFOA Info{};
  Info.hwndOwner = Owner;
  Info.pszDisplayName = DisplayName;
  Info.lpszTitle = Title.c_str();
  Info.ulFlags = Flags;
  TCoTaskMem Root;
  if (!TrimBlanks(StartFolder).empty() && FolderExists(StartFolder))
    Root = PathToPidl(ToWide(StartFolder));
  Info.pidlRoot = static_cast<PCIDLIST_ABSOLUTE>(Root.Get());

  const TCoTaskMem Chosen(SHBrowseForFolderA(&Info));
  if (!Chosen) return {};
  char Path[MAX_PATH + 1] = {};
  if (!SHGetPathFromIDListA(static_cast<PCIDLIST_ABSOLUTE>(Chosen.Get()), Path))
    return {};
  return Path;
}

bool FolderDialogActionExec(PChar Title, PChar StartFolder, PChar FlagWords,
                            PChar ResultVar) {
  const uint32_t Flags =
      BIF_RETURNONLYFSDIRS | OptionWordsToFlags(FlagWords, {
                                 {"BIF_EDITBOX", BIF_EDITBOX},
                                 {"BIF_NEWDIALOGSTYLE", BIF_NEWDIALOGSTYLE},
                                 {"BIF_UAHINT", BIF_UAHINT},
                                 {"BIF_NONEWFOLDERBUTTON", BIF_NONEWFOLDERBUTTON},
                                 {"BIF_BROWSEINCLUDEFILES", BIF_BROWSEINCLUDEFILES},
                             });
  return RunDialogAction(ResultVar, [&] {
    TDialogOwner Owner;
    const std::string Path = BrowseForFolder(Owner.Get(), Title, StartFolder, Flags);
    SetHostVariable(ResultVar, Path.empty() ? std::string(SFalse) : Path);
    return true;
  });
}

}  // namespace xt
