// xtMemoryStatus: the system's memory figures as seven numbered variables.
#include <windows.h>

#include <string>

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

bool MemoryStatusActionExec(PChar BaseName) {
  MEMORYSTATUSEX Status{};
  Status.dwLength = sizeof Status;
  static_assert(sizeof(MEMORYSTATUSEX) == 64);
  if (!GlobalMemoryStatusEx(&Status)) return ReportFailure(BaseName, LastSystemErrorText());
  const unsigned long long Figures[] = {Status.dwMemoryLoad,     Status.ullTotalPhys,
                                        Status.ullAvailPhys,     Status.ullTotalPageFile,
                                        Status.ullAvailPageFile, Status.ullTotalVirtual,
                                        Status.ullAvailVirtual};
  int32_t Index = 0;
  for (const unsigned long long Figure : Figures)
    SetHostVariableItem(Index++, BaseName, std::to_string(Figure));
  return true;
}

}  // namespace xt
