#include "UTlpFile.h"

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <utility>

#include "UGlobals.h"
#include "USehBoundary.h"
#include "UUtilities.h"

namespace xt {

TTlpActions* GlobalTlpActions = nullptr;
std::string CurrentTlpCategory;

namespace {

// Loader messages.
constexpr const char* SMissingTlpFile = "Missing TLP file path \"%s\"";
constexpr const char* SCannotLoadTlpModule = "Cannot load TLP module: \"%s\"";
constexpr const char* SCannotGetTlpProcedures = "Cannot get TLP module procedures";

// The other library's entry points as the reader calls them.
using TTlpInitReg = void(XT_HOSTCALL*)(uint32_t HostWindow, char** Title,
                                       char** Author, char** Hint);
using TTlpInitStd = void(__attribute__((stdcall))*)(uint32_t HostWindow,
                                                    char** Title, char** Author,
                                                    char** Hint);
using TTlpRegisterReg = void(XT_HOSTCALL*)(TAddActionProc AddAction,
                                           void* Unused, void* GetVar,
                                           void* SetVar);
using TTlpRegisterStd = void(__attribute__((stdcall))*)(void* AddAction,
                                                        void* Unused,
                                                        void* GetVar,
                                                        void* SetVar);

// Export names tried in order; the first is in the host's register
// convention, the others in stdcall.
constexpr const char* InitEntryNames[] = {"tlInitPlugIn", "_tlInitPlugIn",
                                          "_tlInitPlugIn@16"};
constexpr const char* RegisterEntryNames[] = {
    "tlRegisterPlugIn", "_tlRegisterPlugIn", "_tlRegisterPlugIn@16"};
constexpr const char* EffectEntryNames[] = {
    "_tlRegisterEffect", "tlRegisterEffect", "_tlRegisterEffect@16"};

// An error a callback met while the other library ran: it cannot travel
// through the library's frames, so it waits here until the library returns.
std::exception_ptr PendingCallbackError;

void ReceiveTlpAction(PChar Name, PChar Hint, uint32_t Count) {
  // Measured before anything of the reader's is alive in this frame: a bad
  // address faults here and the boundary around the library's call simply
  // drops the frame.
  const size_t NameLength = Name ? std::strlen(Name) : 0;
  const size_t HintLength = Hint ? std::strlen(Hint) : 0;
  if (PendingCallbackError) return;
  // Nothing may leave towards the library's frames; what is caught is kept
  // and thrown again once the library has returned (no host callback runs
  // in here, so no host error can be among it).
  try {
    AddTlpAction(std::string(Name ? Name : "", NameLength),
                 std::string(Hint ? Hint : "", HintLength),
                 static_cast<uint8_t>(Count & 0xFF));
  } catch (...) {
    PendingCallbackError = std::current_exception();
  }
}

[[noreturn]] void ThrowTlpFault(const TSehRecord& Record) {
  throw ETlpError(DescribeTlpFault(Record));
}

// The modules loaded in this process right now.
std::vector<HMODULE> LoadedModules() {
  std::vector<HMODULE> Modules;
  THandle Snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0));
  if (!Snapshot) return Modules;
  MODULEENTRY32 Entry{};
  Entry.dwSize = sizeof Entry;
  for (BOOL More = Module32First(Snapshot.Get(), &Entry); More;
       More = Module32Next(Snapshot.Get(), &Entry))
    Modules.push_back(Entry.hModule);
  return Modules;
}

// The path LoadLibraryA is given for a file: its full path, so that a
// relative path loads the file that was tested and not one found along the
// library search path, with a closing dot when the name has no extension,
// so that ".dll" is not added to it.
std::string LoadablePath(const std::string& FileName) {
  std::string Path;
  if (!GetFullPath(FileName, Path)) Path = FileName;
  const size_t NameStart = Path.find_last_of("\\/:");
  if (Path.find('.', NameStart == std::string::npos ? 0 : NameStart + 1) ==
      std::string::npos)
    Path += '.';
  return Path;
}

// A text slot handed to the other library's initialisation entry. It starts
// as a global-heap block with an empty text, as a host's slot would be, so a
// library that frees what its slots held (as the host convention has it)
// frees a block and not a text of the reader's image.
class TTextSlot {
 public:
  TTextSlot() : Block(GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, 1)) {
    if (!Block) throw std::bad_alloc();
    Slot = static_cast<char*>(Block.Get());
  }
  char** Address() { return &Slot; }
  const char* Text() const { return Slot; }
  // After the library ran: a slot that holds something else now means the
  // library took the block over (freed it, or keeps it); it is no longer
  // the reader's to free. After a fault nothing is known, so it is left.
  void Settle(bool Faulted) {
    if (Faulted || Slot != Block.Get()) Block.Release();
  }

 private:
  TGlobalBlock Block;
  char* Slot = nullptr;
};

}  // namespace

// ---- TTlpActions -----------------------------------------------------------

TTlpAction& TTlpActions::Add() { return Items.emplace_back(); }

// ---- Registration sink and callbacks ---------------------------------------

void AddTlpAction(const std::string& Name, const std::string& Hint,
                  uint8_t Count) {
  if (Hint.empty()) {
    CurrentTlpCategory = Name;
    if (GlobalTlpActions) GlobalTlpActions->Categories.push_back(Name);
    return;
  }
  if (!GlobalTlpActions) return;
  TTlpAction& Action = GlobalTlpActions->Add();
  Action.Name = Name;
  Action.Hint = Hint;
  Action.ParamCount = Count;
  Action.Category = CurrentTlpCategory;
}

void XT_HOSTCALL TlpAddActionProc(int32_t, PChar Name, PChar Hint,
                                  uint32_t Count, int32_t, const uint8_t*) {
  ReceiveTlpAction(Name, Hint, Count);
}

void __attribute__((stdcall)) TlpAddActionProcStd(int32_t, PChar Name,
                                                  PChar Hint, const uint8_t*,
                                                  int32_t, uint32_t Count) {
  ReceiveTlpAction(Name, Hint, Count);
}

std::string DescribeTlpFault(const TSehRecord& Record) {
  char Text[160];
  const auto Address =
      static_cast<unsigned>(reinterpret_cast<uintptr_t>(Record.Address));
  if (Record.Code == EXCEPTION_ACCESS_VIOLATION && Record.ParameterCount >= 2) {
    const char* Access = Record.Parameters[0] == 0   ? "Read"
                         : Record.Parameters[0] == 8 ? "Execution"
                                                     : "Write";
    std::snprintf(Text, sizeof Text,
                  "Access violation at address %08X while the TLP module "
                  "ran: %s of address %08X",
                  Address, Access, static_cast<unsigned>(Record.Parameters[1]));
  } else {
    std::snprintf(Text, sizeof Text,
                  "Exception %08X at address %08X while the TLP module ran",
                  static_cast<unsigned>(Record.Code), Address);
  }
  return Text;
}

// ---- TTlpFile --------------------------------------------------------------

TTlpFile::TTlpFile(std::string FileName)
    : FileName(std::move(FileName)), Actions(std::make_unique<TTlpActions>()) {
  GlobalTlpActions = Actions.get();
}

TTlpFile::~TTlpFile() {
  if (GlobalTlpActions == Actions.get()) GlobalTlpActions = nullptr;
  Actions.reset();
  Handle.Reset();
  if (!PrivateCopy.empty()) DeleteFileA(PrivateCopy.c_str());
}

std::string TTlpFile::GetTlpName() {
  if (!Loaded) LoadTlpModule();
  return Name;
}

std::string TTlpFile::GetTlpHint() {
  if (!Loaded) LoadTlpModule();
  return Hint;
}

std::string TTlpFile::GetTlpAuthor() {
  if (!Loaded) LoadTlpModule();
  return Author;
}

const TTlpActions& TTlpFile::GetTlpActions() {
  if (!Loaded) LoadTlpModule();
  return *Actions;
}

void TTlpFile::LoadTlpModule() {
  if (Loaded) return;
  if (!FileExists(FileName))
    throw ETlpError(FormatText(SMissingTlpFile, {FileName}));
  LoadTlpLibrary();
  if (!LoadTlpProcedures()) throw ETlpError(SCannotGetTlpProcedures);
  Loaded = true;
}

// Loads the file. When it is a module this process has loaded already (this
// plug-in itself, or another plug-in of the host), LoadLibraryA hands back
// that module, and registering it would replace its host callbacks; when
// that module has the entry points the reader would call, the extra
// reference is dropped and a private copy of the file is loaded instead, so
// the loaded module stays as it was. A loaded module without them (a system
// library, say) is called in nothing, and is not loaded a second time.
void TTlpFile::LoadTlpLibrary() {
  const auto CannotLoad = [] {
    return ETlpError(FormatText(SCannotLoadTlpModule, {LastSystemErrorText()}));
  };
  const std::string Path = LoadablePath(FileName);
  const std::vector<HMODULE> Before = LoadedModules();
  const HMODULE Existing = GetModuleHandleA(FileName.c_str());
  Handle.Reset(LoadLibraryA(Path.c_str()));
  if (!Handle) throw CannotLoad();
  if (Handle.Get() != Existing &&
      std::find(Before.begin(), Before.end(), Handle.Get()) == Before.end())
    return;
  if (!HasTlpEntries()) return;
  Handle.Reset();
  const std::string Copy = MakeTempFilePath("tlp");
  if (!CopyFileA(FileName.c_str(), Copy.c_str(), TRUE)) throw CannotLoad();
  PrivateCopy = Copy;
  Handle.Reset(LoadLibraryA(PrivateCopy.c_str()));
  if (!Handle) throw CannotLoad();
}

void* TTlpFile::GetTlpProc(const char* ExportName) const {
  if (!Handle) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(Handle.Get(), ExportName));
}

bool TTlpFile::TlpProcExists(const char* ExportName) const {
  return GetTlpProc(ExportName) != nullptr;
}

bool TTlpFile::IsTlpEffectModule() const {
  return std::any_of(std::begin(EffectEntryNames), std::end(EffectEntryNames),
                     [this](const char* N) { return TlpProcExists(N); });
}

TTlpFile::TTlpEntry TTlpFile::FindTlpEntry(
    const char* const (&ExportNames)[3]) const {
  TTlpEntry Entry;
  for (const char* N : ExportNames) {
    Entry.Proc = GetTlpProc(N);
    if (Entry.Proc) {
      Entry.RegisterConvention = N == ExportNames[0];
      break;
    }
  }
  return Entry;
}

bool TTlpFile::HasTlpEntries() const {
  return FindTlpEntry(InitEntryNames).Proc &&
         FindTlpEntry(RegisterEntryNames).Proc;
}

bool TTlpFile::LoadTlpProcedures() {
  const TTlpEntry Init = FindTlpEntry(InitEntryNames);
  if (!Init.Proc) return false;
  const TTlpEntry Register = FindTlpEntry(RegisterEntryNames);
  if (!Register.Proc) return false;

  TTextSlot TitleSlot, AuthorSlot, HintSlot;
  TSehRecord Record;
  auto CallInit = [&] {
    if (Init.RegisterConvention)
      reinterpret_cast<TTlpInitReg>(Init.Proc)(0, TitleSlot.Address(),
                                               AuthorSlot.Address(),
                                               HintSlot.Address());
    else
      reinterpret_cast<TTlpInitStd>(Init.Proc)(0, TitleSlot.Address(),
                                               AuthorSlot.Address(),
                                               HintSlot.Address());
  };
  const bool InitDone = SehGuarded(CallInit, Record);
  for (TTextSlot* S : {&TitleSlot, &AuthorSlot, &HintSlot}) S->Settle(!InitDone);
  if (!InitDone) ThrowTlpFault(Record);

  // The texts are the library's; a bad address faults while measuring.
  size_t Lengths[3] = {};
  const char* Texts[3] = {HintSlot.Text(), TitleSlot.Text(), AuthorSlot.Text()};
  auto Measure = [&] {
    for (int I = 0; I < 3; ++I) Lengths[I] = Texts[I] ? std::strlen(Texts[I]) : 0;
  };
  if (!SehGuarded(Measure, Record)) ThrowTlpFault(Record);
  std::string* Fields[3] = {&Hint, &Name, &Author};
  for (int I = 0; I < 3; ++I)
    if (Lengths[I] > 0) Fields[I]->assign(Texts[I], Lengths[I]);

  if (IsTlpEffectModule()) return true;

  PendingCallbackError = nullptr;
  auto CallRegister = [&] {
    if (Register.RegisterConvention)
      reinterpret_cast<TTlpRegisterReg>(Register.Proc)(&TlpAddActionProc,
                                                       nullptr, nullptr,
                                                       nullptr);
    else
      reinterpret_cast<TTlpRegisterStd>(Register.Proc)(
          reinterpret_cast<void*>(&TlpAddActionProcStd), nullptr, nullptr,
          nullptr);
  };
  const bool RegisterDone = SehGuarded(CallRegister, Record);
  std::exception_ptr CallbackError = std::exchange(PendingCallbackError, nullptr);
  if (!RegisterDone) ThrowTlpFault(Record);
  if (CallbackError) std::rethrow_exception(CallbackError);
  return true;
}

// ---- The frame of the actions ----------------------------------------------

bool ReadTlpFile(const std::string& Path, const std::string& ResultVar,
                 const std::function<void(TTlpFile&)>& Work) {
  if (!FileExists(Path)) return ReportFailure(ResultVar, FileNotExistsText(Path));
  std::string Error;
  try {
    TTlpFile File(Path);
    Work(File);
    return true;
  } catch (const THostException&) {
    throw;
  } catch (const std::exception& E) {
    Error = E.what();
  }
  return ReportFailure(ResultVar, Error);
}

}  // namespace xt
