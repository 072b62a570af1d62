// A small publication host for the parent-process tests: started by the
// test program (or by a copy of itself that exits at once), it loads the
// plug-in, runs xtPublicationParent and writes what it got to a file.
//   publication_parent_helper run OUT          run the action now
//   publication_parent_helper relay OUT        start "orphan" and exit
//   publication_parent_helper orphan PID OUT   wait until process PID is
//                                              gone, then run the action
#include <windows.h>

#include <fstream>
#include <string>

#include "TomeHost.h"

namespace {

int RunAction(const std::string& Out) {
  xthost::TomeHost Host;
  std::string Error;
  std::string Report;
  if (!Host.Start(xthost::BesideProgram("xtUtilR.tlp"), &Error)) {
    Report = "error\n" + Error + "\n";
  } else {
    const uint32_t Answer = Host.Exec(37, {"Before", "Path", "Result"});
    Report = std::to_string(Answer) + "\n" + Host.Value("Before") + "\n" +
             Host.Value("Path") + "\n" + Host.Value("Result") + "\n" +
             Host.Value("LastError") + "\n";
  }
  // Written aside and renamed, so the reader never sees half a report.
  const std::string Part = Out + ".part";
  {
    std::ofstream File(Part, std::ios::binary | std::ios::trunc);
    File << Report;
  }
  return MoveFileExA(Part.c_str(), Out.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}

// Waits until no process holds the identifier any more (at most 30 s).
void WaitUntilGone(DWORD Pid) {
  for (int I = 0; I < 600; ++I) {
    HANDLE Process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, Pid);
    if (!Process) return;
    WaitForSingleObject(Process, 50);
    CloseHandle(Process);
    Sleep(20);
  }
}

int Relay(const std::string& Out) {
  char Self[MAX_PATH];
  GetModuleFileNameA(nullptr, Self, MAX_PATH);
  std::string Command = "\"" + std::string(Self) + "\" orphan " +
                        std::to_string(GetCurrentProcessId()) + " \"" + Out + "\"";
  STARTUPINFOA Si{};
  Si.cb = sizeof Si;
  PROCESS_INFORMATION Pi{};
  if (!CreateProcessA(nullptr, Command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &Si, &Pi))
    return 1;
  CloseHandle(Pi.hThread);
  CloseHandle(Pi.hProcess);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string Mode = argc > 1 ? argv[1] : "";
  if (Mode == "run" && argc == 3) return RunAction(argv[2]);
  if (Mode == "relay" && argc == 3) return Relay(argv[2]);
  if (Mode == "orphan" && argc == 4) {
    WaitUntilGone(static_cast<DWORD>(std::stoul(argv[2])));
    return RunAction(argv[3]);
  }
  return 2;
}
