#include <windows.h>

#include <memory>
#include <stdexcept>

#include "UActions.h"
#include "UBase64Actions.h"
#include "UOwned.h"

namespace xt {

namespace {

// Characters of the text decoded and written at a time (3 MiB of bytes).
constexpr size_t kPieceChars = (3u << 20) / 3 * 4;

// Writes the bytes of a Base64 text into a new file (an existing one is
// replaced), piece by piece. What was written stays should a step fail.
void DecodeIntoFile(const char* Text, const std::string& Path) {
  const THandle File(CreateFileA(Path.c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                 nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                 nullptr));
  if (!File) throw std::runtime_error(CannotCreateFileText(Path, GetLastError()));
  const std::unique_ptr<char[]> Bytes(new char[TBase64Decoder::OutputBound(kPieceChars)]);
  TBase64Decoder Decoder;
  while (*Text && !Decoder.Ended()) {
    const size_t Size = Decoder.DecodeZeroEnded(Text, kPieceChars, Bytes.get());
    DWORD Written = 0;
    if (Size > 0 && (!WriteFile(File.Get(), Bytes.get(), static_cast<DWORD>(Size),
                                &Written, nullptr) ||
                     Written != Size))
      throw std::runtime_error(FileErrorText(SCannotWriteFile, Path, GetLastError()));
  }
}

}  // namespace

// Decodes a Base64 text into a file; "True" or "False" into the result.
bool Base64DecodeFileActionExec(PChar Text, PChar Path, PChar ResultVar) {
  const std::string FilePath = Path;
  try {
    DecodeIntoFile(Text, FilePath);
  } catch (const std::exception& Error) {
    return ReportFailure(ResultVar, CaughtErrorText(Error));
  }
  return ReportSuccess(ResultVar);
}

}  // namespace xt
