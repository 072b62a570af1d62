// xtShellAbout: the shell's About box with the host program's icon.
#include "UShellAboutActionExec.h"

#include <windows.h>
#include <shellapi.h>

#include "UActions.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

bool ShowShellAbout(const std::string& Title, const std::string& Text,
                    const std::string& Other) {
  // The call may write a path back into the buffer.
  char HostPath[MAX_PATH + 1] = {};
  GetModuleFileNameA(nullptr, HostPath, MAX_PATH);
  WORD IconIndex = 0;
  const TIcon Icon(ExtractAssociatedIconA(static_cast<HMODULE>(PluginModuleHandle()), HostPath, &IconIndex));
  const std::string Application = Title + "#" + Text;
  return ShellAboutA(GetActiveWindow(), Application.c_str(), Other.c_str(), Icon.Get()) != 0;
}

bool ShellAboutActionExec(PChar Title, PChar Text, PChar Other, PChar ResultVar) {
  if (!ShowShellAbout(Title, Text, Other)) return ReportFailure(ResultVar, LastSystemErrorText());
  return ReportSuccess(ResultVar);
}

}  // namespace xt
