#include <windows.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

#include "UActions.h"
#include "UBase64Actions.h"
#include "UOwned.h"

namespace xt {

namespace {

// The longest text this 32-bit process could hold and hand over.
constexpr uint64_t kLargestText = std::numeric_limits<int32_t>::max() - 1;

[[noreturn]] void TooLarge(const std::string& Path) {
  throw std::runtime_error(
      FormatText("The file \"%s\" is too large to encode as one text", {Path}));
}

// Bytes read at a time: small enough to stay in the processor's cache until
// they are encoded, and a multiple of 3, so each piece but the last encodes
// without fill.
constexpr DWORD kPieceBytes = 3u << 15;

// A text the action made, zero-terminated, in memory of its own.
struct TEncodedText {
  std::unique_ptr<char[]> Chars;
  const char* c_str() const { return Chars.get(); }
};

// The whole file as one Base64 text, read piece by piece with no sharing;
// each piece is encoded straight into the text, which is not filled first.
TEncodedText EncodeFile(const std::string& Path) {
  const THandle File(CreateFileA(Path.c_str(), GENERIC_READ, 0, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!File) throw std::runtime_error(CannotOpenFileText(Path, GetLastError()));
  LARGE_INTEGER Size;
  if (!GetFileSizeEx(File.Get(), &Size))
    throw std::runtime_error(FileErrorText(SCannotReadFile, Path, GetLastError()));
  const auto Bytes = static_cast<uint64_t>(Size.QuadPart);
  const uint64_t Length = Base64EncodedSize(Bytes);
  if (Length > kLargestText) TooLarge(Path);

  TEncodedText Text;
  std::unique_ptr<char[]> Piece;
  try {
    Text.Chars.reset(new char[static_cast<size_t>(Length) + 1]);
    Piece.reset(new char[std::min<uint64_t>(Bytes, kPieceBytes) + 1]);
  } catch (const std::bad_alloc&) {
    TooLarge(Path);
  }

  // Nobody else can open the file meanwhile, so its size holds; should it
  // end sooner, the text ends with what was read.
  char* Out = Text.Chars.get();
  uint64_t Left = Bytes;
  while (Left > 0) {
    const auto Want = static_cast<DWORD>(std::min<uint64_t>(Left, kPieceBytes));
    DWORD Have = 0;
    while (Have < Want) {
      DWORD Got = 0;
      if (!ReadFile(File.Get(), Piece.get() + Have, Want - Have, &Got, nullptr))
        throw std::runtime_error(FileErrorText(SCannotReadFile, Path, GetLastError()));
      if (Got == 0) break;
      Have += Got;
    }
    Out = Base64EncodeTo(Piece.get(), Have, Out);
    if (Have < Want) break;
    Left -= Have;
  }
  *Out = '\0';
  return Text;
}

}  // namespace

// The whole content of a file as one line of Base64.
bool Base64EncodeFileActionExec(PChar Path, PChar ResultVar) {
  const std::string FilePath = Path;
  if (!FileExists(FilePath)) return ReportFailure(ResultVar, FileNotExistsText(FilePath));
  return WriteCodedResult(ResultVar, [&] { return EncodeFile(FilePath); });
}

}  // namespace xt
