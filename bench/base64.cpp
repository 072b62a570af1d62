// Benchmark of the Base64 file actions in the stand-in host, through
// tlExecAction and the host's callbacks (its copy of the result included):
//   xtbench-base64 INPUT ENCODED DECODED
// times xtBase64EncodeFile of INPUT, writes the text the host received to
// ENCODED, then times xtBase64DecodeFile of that text into DECODED; the best
// of three runs each. bench/parts/base64.sh compares both files and times
// base64 -w0 and base64 -d on the same data.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "TomeHost.h"

namespace {

constexpr int32_t kEncodeFile = 102, kDecodeFile = 103;
constexpr int kRuns = 3;

// The best time of kRuns runs of one action; false if any run answers false.
bool Best(xthost::TomeHost& Host, int32_t Id, const std::vector<std::string>& Params,
          double& Seconds) {
  Seconds = -1;
  for (int Run = 0; Run < kRuns; ++Run) {
    Host.ClearRecords();
    const double Start = Now();
    const bool Answer = Host.Run(Id, Params);
    const double Took = Now() - Start;
    if (!Answer) return false;
    if (Seconds < 0 || Took < Seconds) Seconds = Took;
  }
  return true;
}

bool WriteBytes(const std::string& Path, const std::string& Bytes) {
  const HANDLE File = CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) return false;
  DWORD Done = 0;
  const bool Ok = WriteFile(File, Bytes.data(), static_cast<DWORD>(Bytes.size()),
                            &Done, nullptr) && Done == Bytes.size();
  CloseHandle(File);
  return Ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: xtbench-base64 INPUT ENCODED DECODED\n");
    return 2;
  }
  const std::string Input = argv[1], Encoded = argv[2], Decoded = argv[3];
  xthost::TomeHost Host;
  std::string Error;
  if (!Host.Start(xthost::BesideProgram("xtUtilR.tlp"), &Error)) {
    std::fprintf(stderr, "cannot load the plug-in: %s\n", Error.c_str());
    return 1;
  }

  // The host's own copy of the result counts; the record of every write
  // that the stand-in keeps for tests does not.
  Host.RecordValues = false;

  double EncodeSeconds = 0, DecodeSeconds = 0;
  if (!Best(Host, kEncodeFile, {Input, "Text"}, EncodeSeconds)) {
    std::fprintf(stderr, "xtBase64EncodeFile failed: %s\n", Host.Value("LastError").c_str());
    return 1;
  }
  const std::string Text = Host.Value("Text");
  Host.ClearAll();
  Host.ClearRecords();
  if (!WriteBytes(Encoded, Text)) {
    std::fprintf(stderr, "cannot write %s\n", Encoded.c_str());
    return 1;
  }
  if (!Best(Host, kDecodeFile, {Text, Decoded, "Done"}, DecodeSeconds)) {
    std::fprintf(stderr, "xtBase64DecodeFile failed: %s\n", Host.Value("LastError").c_str());
    return 1;
  }
  std::printf("seconds-encode: %.6f\nseconds-decode: %.6f\n", EncodeSeconds, DecodeSeconds);
  return 0;
}
