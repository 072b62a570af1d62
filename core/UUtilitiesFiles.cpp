// The file helpers: file error texts, full paths and the wipe.
#include <windows.h>

#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

namespace {

TWipePassHook WipePassHook = nullptr;
void* WipePassHookContext = nullptr;

// Calls Call(Buffer, Size) for a path the system writes into a buffer, with
// a larger buffer while it answers the size it needs (zero byte included).
// False when it answers 0.
template <typename F>
bool ReadSystemPath(F&& Call, std::string& Text) {
  std::string Buffer(MAX_PATH + 1, '\0');
  for (;;) {
    const DWORD Length = Call(Buffer.data(), static_cast<DWORD>(Buffer.size()));
    if (Length == 0) return false;
    if (Length < Buffer.size()) {
      Buffer.resize(Length);
      Text = std::move(Buffer);
      return true;
    }
    Buffer.assign(Length, '\0');
  }
}

uint32_t WipeSeed() {
  LARGE_INTEGER Counter;
  if (QueryPerformanceCounter(&Counter)) return Counter.LowPart;
  return GetTickCount();
}

}  // namespace

std::string FileErrorText(std::string_view Pattern, const std::string& Path,
                          uint32_t ErrorCode) {
  std::string Full;
  if (!GetFullPath(Path, Full)) Full = Path;
  return FormatText(Pattern, {Full, SystemErrorText(ErrorCode)});
}

std::string CannotOpenFileText(const std::string& Path, uint32_t ErrorCode) {
  return FileErrorText(SCannotOpenFile, Path, ErrorCode);
}

std::string CannotCreateFileText(const std::string& Path, uint32_t ErrorCode) {
  return FileErrorText(SCannotCreateFile, Path, ErrorCode);
}

bool GetFullPath(const std::string& Path, std::string& Full) {
  return ReadSystemPath(
      [&](char* Buffer, DWORD Size) {
        return GetFullPathNameA(Path.c_str(), Size, Buffer, nullptr);
      },
      Full);
}

bool GetPathForm(const std::string& Path, bool LongForm, std::string& Form) {
  const auto Convert = LongForm ? GetLongPathNameA : GetShortPathNameA;
  return ReadSystemPath(
      [&](char* Buffer, DWORD Size) { return Convert(Path.c_str(), Buffer, Size); }, Form);
}

void FillRandomBlock(uint8_t (&Block)[WipeBlockSize]) {
  for (uint8_t& Byte : Block) Byte = RandomByte();
}

void SetWipePassHook(TWipePassHook Hook, void* Context) {
  WipePassHook = Hook;
  WipePassHookContext = Context;
}

uint32_t WipeFile(const std::string& FileName, uint8_t Passes) {
  const DWORD Attributes = GetFileAttributesA(FileName.c_str());
  if (Attributes == INVALID_FILE_ATTRIBUTES || (Attributes & FILE_ATTRIBUTE_DIRECTORY))
    return 0;
  RandomSeed(WipeSeed());
  // Windows refuses to open a read-only file for writing; a process with
  // the rights to override that (Wine run as root) must not wipe it either.
  if (Attributes & FILE_ATTRIBUTE_READONLY) return ERROR_ACCESS_DENIED;
  THandle File(CreateFileA(FileName.c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!File) return GetLastError();

  uint8_t Block[WipeBlockSize];
  const uint32_t PassCount = 3 * (static_cast<uint32_t>(Passes) + 1);
  for (uint32_t Pass = 0; Pass < PassCount; ++Pass) {
    FillRandomBlock(Block);
    LARGE_INTEGER Size{};
    GetFileSizeEx(File.Get(), &Size);
    SetFilePointerEx(File.Get(), LARGE_INTEGER{}, nullptr, FILE_BEGIN);
    // A failed write is not retried: the pass goes on to the end regardless.
    for (uint64_t Remaining = static_cast<uint64_t>(Size.QuadPart); Remaining > 0;) {
      const DWORD Count =
          Remaining < WipeBlockSize ? static_cast<DWORD>(Remaining) : WipeBlockSize;
      DWORD Written = 0;
      WriteFile(File.Get(), Block, Count, &Written, nullptr);
      Remaining -= Count;
    }
    FlushFileBuffers(File.Get());
    if (WipePassHook) WipePassHook(WipePassHookContext, File.Get(), Pass);
  }
  File.Reset();
  DeleteFileA(FileName.c_str());
  return 0;
}

}  // namespace xt
