// Benchmark of the plug-in in the stand-in host:
//  (a) calls per second of xtTrimStr through tlExecAction and the host's
//      callbacks;
//  (b) xtLineNumberEx over a generated text file (100 MiB or more), case
//      counting and case ignored, best of a few runs, with the memory the
//      action took at its peak and a check of every line number it gave.
// It prints the file's Windows path and, under Wine, its Linux path, so that
// bench/run.sh can time grep on the same file.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "TomeHost.h"

namespace {

constexpr int32_t kTrimStr = 10, kLineNumberEx = 23;
const char* const kNeedle = "xtNeedle42";

// A fixed pseudo-random sequence, so every run writes the same file.
struct Lcg {
  uint32_t State = 12345;
  uint32_t Next() {
    State = State * 1103515245u + 12345u;
    return State >> 8;
  }
};

// Lines of 3 to 17 words ended by CR LF; about one line in 10000 holds the
// needle. Returns the number of lines and of needle lines.
bool WriteTextFile(const std::string& Path, uint64_t Bytes, uint64_t& Lines,
                   uint64_t& Needles, std::vector<uint64_t>& NeedleLines) {
  static const char* const Words[] = {
      "alpha", "Beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta",
      "iota", "kappa", "lambda", "mu", "nu", "xi", "omicron", "pi", "rho",
      "sigma", "tau", "upsilon", "phi", "chi", "psi", "omega", "the", "quick",
      "brown", "fox", "jumps", "over", "lazy", "dog", "Tomelight", "publication",
      "variable", "script", "action", "plug-in", "window", "needle", "haystack",
      "2024-01-15", "12345", "x", "y", "z", "lorem", "ipsum", "dolor", "sit",
      "amet", "consectetur", "adipiscing", "elit", "sed", "do", "eiusmod",
      "tempor", "incididunt", "ut", "labore", "et", "dolore", "magna"};
  const size_t WordCount = sizeof Words / sizeof Words[0];
  HANDLE File = CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) return false;
  Lcg Rng;
  std::string Chunk;
  Chunk.reserve((1u << 22) + 512);
  uint64_t Written = 0;
  Lines = Needles = 0;
  bool Ok = true;
  while (Ok && Written < Bytes) {
    Chunk.clear();
    while (Chunk.size() < (1u << 22) && Written + Chunk.size() < Bytes) {
      const uint32_t Count = 3 + Rng.Next() % 15;
      const bool Needle = Rng.Next() % 10000 == 0;
      const uint32_t NeedleAt = Rng.Next() % Count;
      for (uint32_t W = 0; W < Count; ++W) {
        if (W) Chunk += ' ';
        Chunk += Needle && W == NeedleAt ? kNeedle : Words[Rng.Next() % WordCount];
      }
      Chunk += "\r\n";
      ++Lines;
      Needles += Needle;
      if (Needle) NeedleLines.push_back(Lines);
    }
    DWORD Done = 0;
    Ok = WriteFile(File, Chunk.data(), static_cast<DWORD>(Chunk.size()), &Done,
                   nullptr) &&
         Done == Chunk.size();
    Written += Chunk.size();
  }
  CloseHandle(File);
  return Ok;
}

// The file's path on the Linux side when running under Wine.
std::string UnixPath(const std::string& Path) {
  using UnixNameFn = char*(CDECL*)(const WCHAR*);
  const auto Fn = reinterpret_cast<UnixNameFn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (!Fn) return {};
  wchar_t Wide[MAX_PATH * 2];
  if (!MultiByteToWideChar(CP_ACP, 0, Path.c_str(), -1, Wide, MAX_PATH * 2)) return {};
  char* Name = Fn(Wide);
  if (!Name) return {};
  std::string Result = Name;
  HeapFree(GetProcessHeap(), 0, Name);
  return Result;
}

void BenchTrimStr(xthost::TomeHost& Host, double Seconds) {
  const std::vector<std::string> Params = {"  \t some text to trim, with a tail \r\n ", "R"};
  Host.Exec(kTrimStr, Params);
  if (Host.Value("R") != "some text to trim, with a tail") {
    std::printf("xtTrimStr gave an unexpected result: \"%s\"\n", Host.Value("R").c_str());
    std::exit(1);
  }
  uint64_t Calls = 0;
  const double Start = Now();
  double Elapsed = 0;
  do {
    for (int I = 0; I < 2000; ++I) Host.Exec(kTrimStr, Params);
    Calls += 2000;
    Host.ClearRecords();  // the host records every write; keep that small
    Elapsed = Now() - Start;
  } while (Elapsed < Seconds);
  std::printf("xtTrimStr through tlExecAction: %llu calls in %.2f s = %.0f calls/s\n",
              static_cast<unsigned long long>(Calls), Elapsed,
              static_cast<double>(Calls) / Elapsed);
  std::printf("calls-per-second-trimstr: %.0f\n", static_cast<double>(Calls) / Elapsed);
}

// Watches committed private memory from a thread of its own while the
// action runs: the most it rose above what it was before.
class PeakMemory {
 public:
  PeakMemory() : Base(xthost::CommittedPrivateBytes()), Peak(Base) {
    Thread = CreateThread(nullptr, 0, &PeakMemory::Watch, this, 0, nullptr);
  }
  ~PeakMemory() { Stop(); }
  uint64_t Stop() {
    if (Thread) {
      Done = true;
      WaitForSingleObject(Thread, INFINITE);
      CloseHandle(Thread);
      Thread = nullptr;
    }
    return Peak > Base ? Peak - Base : 0;
  }

 private:
  static DWORD WINAPI Watch(void* Self) {
    auto* P = static_cast<PeakMemory*>(Self);
    while (!P->Done) {
      const uint64_t Now = xthost::CommittedPrivateBytes();
      if (Now > P->Peak) P->Peak = Now;
      Sleep(1);
    }
    return 0;
  }
  uint64_t Base;
  uint64_t Peak;
  std::atomic<bool> Done{false};
  HANDLE Thread = nullptr;
};

// Runs xtLineNumberEx Runs times; the best time, the count it wrote and the
// most memory one run took.
double BenchLineNumberEx(xthost::TomeHost& Host, const std::string& Path,
                         const std::string& Search, const std::string& Flag,
                         int Runs, std::string& Count, bool& Answer,
                         uint64_t& Peak) {
  double Best = 1e30;
  Peak = 0;
  for (int I = 0; I < Runs; ++I) {
    Host.ClearRecords();
    uint64_t Taken = 0;
    {
      PeakMemory Memory;
      const double Start = Now();
      Answer = Host.Run(kLineNumberEx, {Path, Search, Flag, "Lines", "Count"});
      const double Elapsed = Now() - Start;
      Taken = Memory.Stop();
      if (Elapsed < Best) Best = Elapsed;
    }
    if (Taken > Peak) Peak = Taken;
    Count = Host.Value("Count");
  }
  return Best;
}

// Whether the numbered results name exactly the needle lines.
bool LinesAgree(const xthost::TomeHost& Host, const std::vector<uint64_t>& Expected) {
  for (size_t I = 0; I < Expected.size(); ++I)
    if (Host.Value("Lines" + std::to_string(I)) != std::to_string(Expected[I])) {
      std::printf("  line %zu: got \"%s\", expected %llu\n", I,
                  Host.Value("Lines" + std::to_string(I)).c_str(),
                  static_cast<unsigned long long>(Expected[I]));
      return false;
    }
  return true;
}

int Usage() {
  std::printf(
      "usage: xtbench [--mib N] [--seconds S] [--runs N] [--file PATH] [--keep]\n"
      "  --mib N      size of the generated text file in MiB (at least 100; 128;\n"
      "               4200 or more searches a file beyond 4 GiB)\n"
      "  --seconds S  how long to call xtTrimStr (2)\n"
      "  --runs N     runs of each xtLineNumberEx search, the best counts (3)\n"
      "  --file PATH  where to write the text file (the temporary folder)\n"
      "  --keep       keep the file afterwards (bench/run.sh greps it)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t MiB = 128;
  double Seconds = 2;
  int Runs = 3;
  bool Keep = false;
  std::string Path;
  for (int I = 1; I < argc; ++I) {
    const std::string Arg = argv[I];
    const bool HasValue = I + 1 < argc;
    if (Arg == "--mib" && HasValue) MiB = std::strtoull(argv[++I], nullptr, 10);
    else if (Arg == "--seconds" && HasValue) Seconds = std::atof(argv[++I]);
    else if (Arg == "--runs" && HasValue) Runs = std::atoi(argv[++I]);
    else if (Arg == "--file" && HasValue) Path = argv[++I];
    else if (Arg == "--keep") Keep = true;
    else return Usage();
  }
  if (MiB < 100 || Runs < 1) return Usage();
  if (Path.empty()) {
    char Temp[MAX_PATH];
    GetTempPathA(MAX_PATH, Temp);
    Path = std::string(Temp) + "xtbench-lines.txt";
  }

  xthost::TomeHost Host;
  std::string Error;
  if (!Host.Start(xthost::BesideProgram("xtUtilR.tlp"), &Error)) {
    std::printf("cannot load the plug-in: %s\n", Error.c_str());
    return 1;
  }
  BenchTrimStr(Host, Seconds);

  uint64_t Lines = 0, Needles = 0;
  std::vector<uint64_t> NeedleLines;
  const double GenStart = Now();
  if (!WriteTextFile(Path, MiB << 20, Lines, Needles, NeedleLines)) {
    std::printf("cannot write %s\n", Path.c_str());
    return 1;
  }
  WIN32_FILE_ATTRIBUTE_DATA Data{};
  GetFileAttributesExA(Path.c_str(), GetFileExInfoStandard, &Data);
  const uint64_t Size = (static_cast<uint64_t>(Data.nFileSizeHigh) << 32) | Data.nFileSizeLow;
  const double MiBs = static_cast<double>(Size) / 1048576.0;
  std::printf("file: %s (%.1f MiB, %llu lines, %llu with the needle; written in %.2f s)\n",
              Path.c_str(), MiBs, static_cast<unsigned long long>(Lines),
              static_cast<unsigned long long>(Needles), Now() - GenStart);
  const std::string Linux = UnixPath(Path);
  if (!Linux.empty()) std::printf("linux-path: %s\n", Linux.c_str());
  std::printf("needle: %s\n", kNeedle);
  std::printf("needle-lines: %llu\n", static_cast<unsigned long long>(Needles));

  struct Case {
    const char* Label;
    const char* Key;
    std::string Search;
    const char* Flag;
  } Cases[] = {
      {"case counting", "seconds-case-counting", kNeedle, "1"},
      {"case ignored", "seconds-case-ignored", "XTNEEDLE42", ""},
  };
  bool Good = true;
  for (const Case& C : Cases) {
    std::string Count;
    bool Answer = false;
    uint64_t Peak = 0;
    const double Best =
        BenchLineNumberEx(Host, Path, C.Search, C.Flag, Runs, Count, Answer, Peak);
    std::printf("xtLineNumberEx, %s: %s matching lines, answer %s, best of %d: %.3f s "
                "(%.0f MiB/s)\n",
                C.Label, Count.c_str(), Answer ? "true" : "false", Runs, Best, MiBs / Best);
    std::printf("xtLineNumberEx, %s: peak memory %.1f MiB\n", C.Label,
                static_cast<double>(Peak) / 1048576.0);
    std::printf("%s: %.6f\n", C.Key, Best);
    if (Count != std::to_string(Needles)) {
      std::printf("  expected %llu matching lines\n", static_cast<unsigned long long>(Needles));
      Good = false;
    } else if (!LinesAgree(Host, NeedleLines)) {
      std::printf("  the line numbers differ from the file's needle lines\n");
      Good = false;
    }
  }
  if (!Keep) DeleteFileA(Path.c_str());
  return Good ? 0 : 1;
}
