#include "UPublicationParentActionExec.h"

#include <windows.h>
#include <tlhelp32.h>

#include "UActions.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

namespace {

using TQueryFullProcessImageNameA = BOOL(WINAPI*)(HANDLE, DWORD, LPSTR, PDWORD);
using TGetModuleFileNameExA = DWORD(WINAPI*)(HANDLE, HMODULE, LPSTR, DWORD);

constexpr DWORD kPathBufferSize = 1024;

TQueryFullProcessImageNameA Kernel32ImageQuery() {
  static const auto Query = reinterpret_cast<TQueryFullProcessImageNameA>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"),
                                             "QueryFullProcessImageNameA")));
  return Query;
}

// psapi is loaded the first time it is needed and stays loaded.
TGetModuleFileNameExA PsapiModuleQuery() {
  static const auto Query = []() -> TGetModuleFileNameExA {
    HMODULE Psapi = LoadLibraryA("psapi.dll");
    if (!Psapi) return nullptr;
    return reinterpret_cast<TGetModuleFileNameExA>(
        reinterpret_cast<void*>(GetProcAddress(Psapi, "GetModuleFileNameExA")));
  }();
  return Query;
}

}  // namespace

bool QueryProcessImagePath(void* Process, std::string& Path, bool ForceFallback) {
  Path.clear();
  char Buffer[kPathBufferSize];
  if (const auto Query = ForceFallback ? nullptr : Kernel32ImageQuery()) {
    DWORD Size = kPathBufferSize;
    if (!Query(Process, 0, Buffer, &Size)) return false;
    Path.assign(Buffer, Size < kPathBufferSize ? Size : kPathBufferSize - 1);
    return true;
  }
  const auto Query = PsapiModuleQuery();
  if (!Query) return false;
  const DWORD Length = Query(Process, nullptr, Buffer, kPathBufferSize);
  if (Length == 0) return false;
  Path.assign(Buffer, Length < kPathBufferSize ? Length : kPathBufferSize - 1);
  return true;
}

bool GetParentProcessPath(std::string& Path, bool& StartedBefore) {
  Path.clear();
  StartedBefore = false;
  THandle Snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!Snapshot) return false;

  PROCESSENTRY32 Entry{};
  Entry.dwSize = sizeof Entry;
  const DWORD Self = GetCurrentProcessId();
  bool Found = false;
  for (BOOL More = Process32First(Snapshot.Get(), &Entry); More;
       More = Process32Next(Snapshot.Get(), &Entry)) {
    if (Entry.th32ProcessID == Self) {
      Found = true;
      break;
    }
  }
  if (!Found) return true;

  FILETIME Created{}, Exited{}, Kernel{}, User{};
  GetProcessTimes(GetCurrentProcess(), &Created, &Exited, &Kernel, &User);

  THandle Parent(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE,
                                  Entry.th32ParentProcessID));
  if (!Parent) return true;
  FILETIME ParentCreated{};
  if (!GetProcessTimes(Parent.Get(), &ParentCreated, &Exited, &Kernel, &User)) return true;
  StartedBefore = CompareFileTime(&ParentCreated, &Created) < 0;
  QueryProcessImagePath(Parent.Get(), Path);
  return true;
}

bool PublicationParentActionExec(PChar StartedBeforeVar, PChar ParentPathVar,
                                 PChar ResultVar) {
  std::string Path;
  bool StartedBefore = false;
  if (!GetParentProcessPath(Path, StartedBefore)) {
    SetLastErrorText(LastSystemErrorText());
    SetHostVariable(ResultVar, SFalse);
    return false;
  }
  SetHostVariable(StartedBeforeVar, BoolText(StartedBefore));
  SetHostVariable(ParentPathVar, Path);
  return ReportSuccess(ResultVar);
}

}  // namespace xt
