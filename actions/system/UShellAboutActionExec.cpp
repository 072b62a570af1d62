// xtShellAbout: the shell's About box with the host program's icon.
#include "UShellAboutActionExec.h"

#include <windows.h>
#include <shellapi.h>

#include "UActions.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

namespace {

// The module that holds this code: the plug-in inside the host.
HINSTANCE OwnModule() {
  HMODULE Module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&OwnModule), &Module);
  return Module;
}

}  // namespace

bool ShowShellAbout(const std::string& Title, const std::string& Text,
                    const std::string& Other) {
  // The call may write a path back into the buffer.
  char HostPath[MAX_PATH + 1] = {};
  GetModuleFileNameA(nullptr, HostPath, MAX_PATH);
  WORD IconIndex = 0;
  const TIcon Icon(ExtractAssociatedIconA(OwnModule(), HostPath, &IconIndex));
  const std::string Application = Title + "#" + Text;
  return ShellAboutA(GetActiveWindow(), Application.c_str(), Other.c_str(), Icon.Get()) != 0;
}

bool ShellAboutActionExec(PChar Title, PChar Text, PChar Other, PChar ResultVar) {
  if (!ShowShellAbout(Title, Text, Other)) return ReportFailure(ResultVar, LastSystemErrorText());
  SetHostVariable(ResultVar, STrue);
  return true;
}

}  // namespace xt
