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

// The whole file as one Base64 text, read piece by piece with no sharing.
std::string EncodeFile(const std::string& Path) {
  const THandle File(CreateFileA(Path.c_str(), GENERIC_READ, 0, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!File) throw std::runtime_error(FileErrorText("Cannot open file \"%s\". %s", Path));
  LARGE_INTEGER Size;
  if (!GetFileSizeEx(File.Get(), &Size))
    throw std::runtime_error(FileErrorText("Cannot read file \"%s\". %s", Path));
  const auto Bytes = static_cast<uint64_t>(Size.QuadPart);
  const uint64_t Length = Base64EncodedSize(Bytes);
  if (Length > kLargestText) TooLarge(Path);

  std::string Text;
  std::unique_ptr<char[]> Piece;
  try {
    Text.resize(static_cast<size_t>(Length));
    Piece.reset(new char[std::min<uint64_t>(Bytes, kBase64FileChunk) + 1]);
  } catch (const std::bad_alloc&) {
    TooLarge(Path);
  } catch (const std::length_error&) {
    TooLarge(Path);
  }

  // Nobody else can open the file meanwhile, so its size holds; should it
  // end sooner, the text ends with what was read.
  char* Out = Text.data();
  uint64_t Left = Bytes;
  while (Left > 0) {
    const auto Want = static_cast<DWORD>(std::min<uint64_t>(Left, kBase64FileChunk));
    DWORD Have = 0;
    while (Have < Want) {
      DWORD Got = 0;
      if (!ReadFile(File.Get(), Piece.get() + Have, Want - Have, &Got, nullptr))
        throw std::runtime_error(FileErrorText("Cannot read file \"%s\". %s", Path));
      if (Got == 0) break;
      Have += Got;
    }
    Out = Base64EncodeTo(Piece.get(), Have, Out);
    if (Have < Want) break;
    Left -= Have;
  }
  Text.resize(static_cast<size_t>(Out - Text.data()));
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
