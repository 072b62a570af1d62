// The host bridge and the Windows-backed shared helpers.
#include "UUtilities.h"

#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

#include "UGlobals.h"
#include "UOwned.h"
#include "URStrings.h"
#include "USehBoundary.h"

namespace xt {

namespace {

// A text slot the host fills with a global-heap block; freed on every path.
struct HostTextSlot {
  char* Text = nullptr;
  HostTextSlot() = default;
  HostTextSlot(const HostTextSlot&) = delete;
  HostTextSlot& operator=(const HostTextSlot&) = delete;
  ~HostTextSlot() { FreeHostText(Text); }
  std::string Value() const { return Text ? std::string(Text) : std::string(); }
};

}  // namespace

std::wstring ToWide(const std::string& Text) {
  if (Text.empty()) return {};
  const int Size = MultiByteToWideChar(CP_ACP, 0, Text.data(),
                                       static_cast<int>(Text.size()), nullptr, 0);
  std::wstring Wide(static_cast<size_t>(Size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, Text.data(), static_cast<int>(Text.size()),
                      Wide.data(), Size);
  return Wide;
}

std::string FromWide(std::wstring_view Wide) {
  if (Wide.empty()) return {};
  const int Size = WideCharToMultiByte(CP_ACP, 0, Wide.data(),
                                       static_cast<int>(Wide.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string Text(static_cast<size_t>(Size), '\0');
  WideCharToMultiByte(CP_ACP, 0, Wide.data(), static_cast<int>(Wide.size()),
                      Text.data(), Size, nullptr, nullptr);
  return Text;
}

namespace {

// Trims through UTF-16; a text with nothing to trim comes back unchanged.
std::string TrimWide(const std::string& Text, bool Left, bool Right) {
  const auto Blank = [](unsigned char C) { return C <= 32; };
  const bool Untouched =
      Text.empty() || ((!Left || !Blank(Text.front())) &&
                       (!Right || !Blank(Text.back())));
  if (Untouched) return Text;
  std::wstring Wide = ToWide(Text);
  size_t Start = 0, End = Wide.size();
  if (Left)
    while (Start < End && Wide[Start] <= 32) ++Start;
  if (Right)
    while (End > Start && Wide[End - 1] <= 32) --End;
  return FromWide(std::wstring_view(Wide).substr(Start, End - Start));
}

}  // namespace

// ---- Host texts ------------------------------------------------------------

void FreeHostText(char*& Slot) {
  if (Slot) GlobalFree(Slot);
  Slot = nullptr;
}

void AssignHostText(char*& Slot, const char* Text) {
  FreeHostText(Slot);
  const size_t Length = std::strlen(Text);
  char* Block = static_cast<char*>(GlobalAlloc(GMEM_FIXED, Length + 1));
  if (!Block) return;  // the slot stays empty
  std::memcpy(Block, Text, Length + 1);
  Slot = Block;
}

// ---- Host bridge -----------------------------------------------------------
// Every callback runs inside the structured-exception boundary: an error the
// host raises there travels on as THostException, so that the texts, slots
// and files held by the frames above are released on the way out.

void SetHostVariable(const std::string& Name, const char* Value) {
  if (!SetVarProc) return;
  const TSetVarProc Set = SetVarProc;
  CallHost([&] { Set(Name.c_str(), Value); });
}

void SetHostVariable(const std::string& Name, const std::string& Value) {
  SetHostVariable(Name, Value.c_str());
}

void SetHostVariableItem(int32_t Index, const std::string& BaseName,
                         const std::string& Value) {
  SetHostVariable(BaseName + std::to_string(Index), Value);
}

std::string GetHostVariable(const std::string& Name) {
  if (!GetVarFunc) return {};
  const TGetVarFunc Get = GetVarFunc;
  HostTextSlot Slot;
  CallHost([&] { Get(Name.c_str(), &Slot.Text); });
  return Slot.Value();
}

void RunHostScriptLine(const std::string& Line) {
  if (!ScriptLineProc) return;
  const TScriptLineProc Run = ScriptLineProc;
  CallHost([&] { Run(Line.c_str()); });
}

void ClearHostVariable(const std::string& Name) {
  RunHostScriptLine(FormatText("ClearVariables \"%s\"", {Name}));
}

void DefineHostVariable(const std::string& Name) {
  RunHostScriptLine(FormatText("DefineVar \"%s\" \"%s\" \"%s\" \"%s\" \"%s\"",
                               {Name, "Undefined", "", "Global", ""}));
  ClearHostVariable(Name);
}

void GetHostList(int32_t Kind, TArrayStrings& List) {
  if (!InterfaceAccessFunc) return;
  List.clear();
  const TInterfaceAccessFunc Access = InterfaceAccessFunc;
  HostTextSlot Slot;
  CallHost([&] { Access(Kind, &Slot.Text); });
  for (const std::string& Piece : SplitString("\r", Slot.Value())) {
    std::string Name = TrimText(Piece);
    if (!Name.empty()) List.push_back(std::move(Name));
  }
}

void GetSubroutineList(TArrayStrings& List) {
  List.clear();
  GetHostList(kHostListSubroutines, List);
}

bool SubroutineExists(const std::string& Name) {
  const std::string Wanted = TrimText(Name);
  if (Wanted.empty()) return false;
  TArrayStrings List;
  GetHostList(kHostListSubroutines, List);
  for (const std::string& Entry : List)
    if (SameTextLocale(Entry, Wanted)) return true;
  return false;
}

std::string GetPublicationTitle() { return GetHostVariable("PubTitle"); }

void SetLastErrorText(const std::string& Text) {
  SetHostVariable("LastError", Text);
}

std::string CaughtErrorText(const std::exception& Error) {
  if (dynamic_cast<const std::bad_alloc*>(&Error) ||
      dynamic_cast<const std::length_error*>(&Error))
    return "Out of memory";
  return Error.what();
}

bool ReportFailure(const std::string& ResultVar, const std::string& ErrorText) {
  SetLastErrorText(ErrorText);
  SetHostVariable(ResultVar, SFalse);
  return false;
}

bool ReportSuccess(const std::string& ResultVar) {
  SetHostVariable(ResultVar, STrue);
  return true;
}

bool ReportLastSystemError(const std::string& ResultVar) {
  return ReportFailure(ResultVar, LastSystemErrorText());
}

bool ReportInvalidArguments(std::string_view ActionName,
                            const std::string& ResultVar) {
  return ReportFailure(ResultVar, InvalidArgumentsText(ActionName));
}

// ---- Windows-backed helpers ----------------------------------------------

std::string TrimText(const std::string& Text) { return TrimWide(Text, true, true); }
std::string TrimLeftText(const std::string& Text) { return TrimWide(Text, true, false); }
std::string TrimRightText(const std::string& Text) { return TrimWide(Text, false, true); }

namespace {

bool SameUnderLocale(std::string_view A, std::string_view B, DWORD Flags) {
  // An empty view may carry no address, which the system call rejects.
  const char* PA = A.empty() ? "" : A.data();
  const char* PB = B.empty() ? "" : B.data();
  return CompareStringA(LOCALE_USER_DEFAULT, Flags, PA, static_cast<int>(A.size()),
                        PB, static_cast<int>(B.size())) == CSTR_EQUAL;
}

}  // namespace

bool SameTextLocale(std::string_view A, std::string_view B) {
  return SameUnderLocale(A, B, NORM_IGNORECASE);
}

bool SameStrLocale(std::string_view A, std::string_view B) {
  return SameUnderLocale(A, B, 0);
}

bool IsAnsiLeadByte(unsigned char Byte) { return IsDBCSLeadByte(Byte) != FALSE; }

std::string SystemErrorText(uint32_t Code) {
  char* Buffer = nullptr;
  const DWORD Length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
          FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, Code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
      reinterpret_cast<char*>(&Buffer), 0, nullptr);
  // At most 256 characters of the system's text.
  std::string Text(Buffer ? Buffer : "", std::min<DWORD>(Length, 256));
  if (Buffer) LocalFree(Buffer);
  while (!Text.empty() &&
         (static_cast<unsigned char>(Text.back()) <= 32 || Text.back() == '.'))
    Text.pop_back();
  return Text;
}

std::string LastSystemErrorText() { return SystemErrorText(GetLastError()); }

bool FileExists(const std::string& Path) {
  const DWORD Attributes = GetFileAttributesA(Path.c_str());
  return Attributes != INVALID_FILE_ATTRIBUTES &&
         !(Attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& Path) {
  const DWORD Attributes = GetFileAttributesA(Path.c_str());
  return Attributes != INVALID_FILE_ATTRIBUTES &&
         (Attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ReadWholeFile(const std::string& Path, std::string& Data) {
  THandle File(CreateFileA(Path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!File) return false;
  LARGE_INTEGER Size;
  if (!GetFileSizeEx(File.Get(), &Size) || Size.QuadPart > 0x7FFFFFF0) return false;
  Data.assign(static_cast<size_t>(Size.QuadPart), '\0');
  size_t Done = 0;
  while (Done < Data.size()) {
    DWORD Got = 0;
    const DWORD Want = static_cast<DWORD>(std::min<size_t>(Data.size() - Done, 1u << 24));
    if (!ReadFile(File.Get(), Data.data() + Done, Want, &Got, nullptr)) return false;
    if (Got == 0) break;
    Done += Got;
  }
  Data.resize(Done);
  return true;
}

bool WriteTextLines(const std::string& Path, const TArrayStrings& Lines) {
  std::string Data;
  for (const std::string& Line : Lines) {
    Data += Line;
    Data += "\r\n";
  }
  THandle File(CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!File) return false;
  DWORD Written = 0;
  return WriteFile(File.Get(), Data.data(), static_cast<DWORD>(Data.size()),
                   &Written, nullptr) &&
         Written == Data.size();
}

void* PluginModuleHandle() {
  HMODULE Module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&PluginModuleHandle), &Module);
  return Module;
}

std::string CreateGuidString() {
  GUID Guid{};
  CoCreateGuid(&Guid);
  char Buffer[40];
  std::snprintf(Buffer, sizeof Buffer,
                "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned long>(Guid.Data1), Guid.Data2, Guid.Data3,
                Guid.Data4[0], Guid.Data4[1], Guid.Data4[2], Guid.Data4[3],
                Guid.Data4[4], Guid.Data4[5], Guid.Data4[6], Guid.Data4[7]);
  return Buffer;
}

std::string MakeTempFilePath(const std::string& Extension) {
  char Buffer[MAX_PATH + 1];
  const DWORD Length = GetTempPathA(MAX_PATH, Buffer);
  std::string Folder;
  if (Length > 0 && Length <= MAX_PATH) {
    Folder.assign(Buffer, Length);
    const size_t Last = Folder.find_last_of("\\:");
    Folder.resize(Last == std::string::npos ? 0 : Last + 1);
  }
  // Without a usable temporary folder the name is relative to the current
  // folder: still unique, and never a path the caller did not ask for.
  std::string Path = Folder + CreateGuidString();
  if (!TrimBlanks(Extension).empty()) Path += "." + Extension;
  return Path;
}

std::string InvalidArgumentsText(std::string_view ActionName) {
  return FormatText(SInvalidActionArguments, {ActionName});
}

std::string FileNotExistsText(std::string_view FileName) {
  return FormatText(SFileNotExists, {FileName});
}

}  // namespace xt
