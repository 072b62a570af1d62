// xtKillProgram: terminates the processes of an executable name.
#include "UKillProgramActionExec.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstring>

#include "UActions.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

namespace {

bool SameUpperAscii(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  const auto Upper = [](char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C; };
  for (size_t I = 0; I < A.size(); ++I)
    if (Upper(A[I]) != Upper(B[I])) return false;
  return true;
}

}  // namespace

bool ProcessNameMatches(std::string_view Exe, std::string_view Name) {
  return SameUpperAscii(NamePartOf(Exe), Name) || SameUpperAscii(Exe, Name);
}

bool KillProcessByName(const std::string& Name) {
  bool Answer = false;
  // The error of the last failed termination; the walk that follows it
  // would overwrite the thread's last error with the end of the list.
  DWORD Failure = ERROR_SUCCESS;
  const THandle Snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!Snapshot) return false;
  PROCESSENTRY32 Entry{};
  Entry.dwSize = sizeof Entry;
  static_assert(sizeof(PROCESSENTRY32) == 296);
  for (BOOL More = Process32First(Snapshot.Get(), &Entry); More;
       More = Process32Next(Snapshot.Get(), &Entry)) {
    const std::string_view Exe(Entry.szExeFile, strnlen(Entry.szExeFile, MAX_PATH));
    if (!ProcessNameMatches(Exe, Name)) continue;
    const THandle Process(OpenProcess(PROCESS_TERMINATE, FALSE, Entry.th32ProcessID));
    Answer = Process && TerminateProcess(Process.Get(), 0);
    Failure = Answer ? ERROR_SUCCESS : GetLastError();
  }
  if (!Answer && Failure != ERROR_SUCCESS) SetLastError(Failure);
  return Answer;
}

bool KillProgramActionExec(PChar Name, PChar ResultVar) {
  const bool Answer = KillProcessByName(Name);
  if (!Answer) SetLastErrorText(LastSystemErrorText());
  SetHostVariable(ResultVar, BoolText(Answer));
  return Answer;
}

}  // namespace xt
