// Benchmark of xtWipeFile (pass count 0: three overwrite passes of 1025-byte
// writes, each pass flushed) on a file of 64 MiB, through tlExecAction in the
// stand-in host, best of three runs. Called with the folder for its file (a
// Windows path); prints "seconds-xt-wipe: S". bench/parts/wipe.sh times
// shred on a file of the same size beside it.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "TomeHost.h"

namespace {

constexpr int32_t kWipeFile = 77;
constexpr uint64_t kFileBytes = 64ull << 20;

bool WriteFileOfSize(const std::string& Path) {
  HANDLE File = CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) return false;
  std::vector<char> Chunk(1 << 20);
  for (size_t I = 0; I < Chunk.size(); ++I) Chunk[I] = static_cast<char>(I * 31 + 7);
  bool Ok = true;
  for (uint64_t Done = 0; Ok && Done < kFileBytes; Done += Chunk.size()) {
    DWORD Written = 0;
    Ok = WriteFile(File, Chunk.data(), static_cast<DWORD>(Chunk.size()), &Written, nullptr) &&
         Written == Chunk.size();
  }
  Ok = FlushFileBuffers(File) && Ok;
  CloseHandle(File);
  return Ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: xtbench-wipe FOLDER\n");
    return 2;
  }
  std::string Folder = argv[1];
  if (!Folder.empty() && Folder.back() != '\\') Folder += '\\';
  const std::string Path = Folder + "xt-wipe.bin";

  xthost::TomeHost Host;
  std::string Error;
  if (!Host.Start(xthost::BesideProgram("xtUtilR.tlp"), &Error)) {
    std::fprintf(stderr, "cannot start the plug-in: %s\n", Error.c_str());
    return 1;
  }
  double Best = -1;
  for (int Run = 0; Run < 3; ++Run) {
    if (!WriteFileOfSize(Path)) {
      std::fprintf(stderr, "cannot write %s\n", Path.c_str());
      return 1;
    }
    const double Start = Now();
    const bool Answer = Host.Run(kWipeFile, {Path, "0", "R"});
    const double Seconds = Now() - Start;
    if (!Answer || Host.Value("R") != "True" ||
        GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES) {
      std::fprintf(stderr, "the wipe failed: %s\n", Host.Value("LastError").c_str());
      DeleteFileA(Path.c_str());
      return 1;
    }
    if (Best < 0 || Seconds < Best) Best = Seconds;
  }
  std::printf("seconds-xt-wipe: %.6f\n", Best);
  return 0;
}
