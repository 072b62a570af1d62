// xtAddShortcut: a shell link to a file or folder, saved as Name.lnk in a
// folder.
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "UActions.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

bool AddShortcutActionExec(PChar Folder, PChar Target, PChar Arguments, PChar Name,
                           PChar Description, PChar ResultVar) {
  if (!FolderExists(Folder) || !(FolderExists(Target) || FileExists(Target)))
    return ReportInvalidArguments("xtAddShortcut", ResultVar);

  TComPtr<IShellLinkA> Link;
  HRESULT Result = CoCreateInstance(CLSID_ShellLink, nullptr,
                                    CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                    IID_IShellLinkA, Link.ReceiveVoid());
  TComPtr<IPersistFile> File;
  if (SUCCEEDED(Result)) Result = Link.As(IID_IPersistFile, File);
  if (FAILED(Result)) return ReportFailure(ResultVar, ErrorCodeText(static_cast<uint32_t>(Result)));

  Link->SetArguments(Arguments);
  Link->SetDescription(Description);
  Link->SetShowCmd(SW_SHOWNORMAL);
  Link->SetPath(Target);
  Link->SetWorkingDirectory(FolderPartOf(Target).c_str());

  std::string LinkName = Folder;
  const size_t Last = LastPathDelimiter(LinkName);
  if (Last == std::string::npos || Last + 1 != LinkName.size() || LinkName[Last] != '\\')
    LinkName += '\\';
  LinkName += std::string(Name) + ".lnk";
  // A shortcut file left from before is no success when this one could not
  // be written over it.
  Result = File->Save(ToWide(LinkName).c_str(), FALSE);
  if (FAILED(Result)) return ReportFailure(ResultVar, ErrorCodeText(static_cast<uint32_t>(Result)));
  if (!FileExists(LinkName)) return ReportFailure(ResultVar, LastSystemErrorText());
  return ReportSuccess(ResultVar);
}

}  // namespace xt
