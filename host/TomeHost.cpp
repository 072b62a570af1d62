#include "TomeHost.h"

#include <cpuid.h>
#include <emmintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <unordered_set>

namespace xthost {

namespace {

TomeHost* Current = nullptr;

std::string Folded(const std::string& Text) {
  std::string Out = Text;
  if (!Out.empty()) CharLowerBuffA(Out.data(), static_cast<DWORD>(Out.size()));
  return Out;
}

// The global blocks handed out and not yet freed by a plug-in.
std::unordered_set<void*> OutstandingBlocks;
GlobalBlockCounts BlockCounts;

// Where the first zero byte stands among the first Max bytes of Text, or
// Max: 16 bytes at a time with aligned loads, which never reach into a page
// the text does not touch.
__attribute__((target("sse2"))) inline unsigned ZerosIn(const char* Block) {
  const __m128i Bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(Block));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Bytes, _mm_setzero_si128())));
}

__attribute__((target("sse2"), force_align_arg_pointer)) size_t ZeroWithinSse2(
    const char* Text, size_t Max) {
  const unsigned Skip = reinterpret_cast<uintptr_t>(Text) & 15;
  const char* Block = Text - Skip;
  if (const unsigned Head = ZerosIn(Block) >> Skip)
    return std::min<size_t>(__builtin_ctz(Head), Max);
  size_t Seen = 16 - Skip;
  Block += 16;
  // 16 bytes a step up to a 64-byte boundary, then 64 (which never cross a
  // page) while a whole step is wanted, then 16 again.
  for (; (reinterpret_cast<uintptr_t>(Block) & 63) != 0 && Seen < Max; Block += 16, Seen += 16)
    if (const unsigned Mask = ZerosIn(Block)) return std::min(Seen + __builtin_ctz(Mask), Max);
  const __m128i Zero = _mm_setzero_si128();
  while (Max - std::min(Max, Seen) >= 64) {
    const auto* At = reinterpret_cast<const __m128i*>(Block);
    const __m128i Low = _mm_min_epu8(_mm_load_si128(At), _mm_load_si128(At + 1));
    const __m128i High = _mm_min_epu8(_mm_load_si128(At + 2), _mm_load_si128(At + 3));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(Low, High), Zero))) break;
    Block += 64;
    Seen += 64;
  }
  while (Seen < Max) {
    if (const unsigned Mask = ZerosIn(Block)) return std::min(Seen + __builtin_ctz(Mask), Max);
    Block += 16;
    Seen += 16;
  }
  return Max;
}

size_t ZeroWithin(const char* Text, size_t Max) {
  static const bool HasSse2 = [] {
    unsigned A = 0, B = 0, C = 0, D = 0;
    return __get_cpuid(1, &A, &B, &C, &D) && (D & bit_SSE2) != 0;
  }();
  if (HasSse2) return ZeroWithinSse2(Text, Max);
  const void* Zero = std::memchr(Text, 0, Max);
  return Zero ? static_cast<size_t>(static_cast<const char*>(Zero) - Text) : Max;
}

// Copies a zero-terminated text into Into in the room Into already has, a
// piece at a time: each piece is measured and then copied while it is still
// in the processor's cache, so a text that fits is read once. When the room
// runs out, the rest is measured to its end and room made for all of it.
void CopyText(const char* Text, std::string& Into) {
  constexpr size_t kPiece = 64u << 10;
  Into.clear();
  for (;;) {
    size_t Room = Into.capacity() - Into.size();
    if (Room == 0) {
      Room = ZeroWithin(Text, SIZE_MAX);
      if (Room == 0) return;
      Into.reserve(Into.size() + Room);
    }
    const size_t Want = std::min(Room, kPiece);
    const size_t Have = ZeroWithin(Text, Want);
    Into.append(Text, Have);
    if (Have < Want) return;
    Text += Have;
  }
}

char* GlobalCopy(const std::string& Text) {
  char* Block = static_cast<char*>(GlobalAlloc(GMEM_FIXED, Text.size() + 1));
  if (!Block) return nullptr;
  std::memcpy(Block, Text.c_str(), Text.size() + 1);
  OutstandingBlocks.insert(Block);
  ++BlockCounts.HandedOut;
  return Block;
}

HGLOBAL WINAPI CountingGlobalFree(HGLOBAL Block) {
  if (OutstandingBlocks.erase(Block)) ++BlockCounts.Freed;
  return GlobalFree(Block);
}

// Routes the module's imported GlobalFree through CountingGlobalFree.
void CountGlobalFrees(HMODULE Module) {
  auto* Base = reinterpret_cast<uint8_t*>(Module);
  const auto* Dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(Base);
  const auto* Nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(Base + Dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& Imports =
      Nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (!Imports.VirtualAddress) return;
  for (auto* Entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(Base + Imports.VirtualAddress);
       Entry->Name; ++Entry) {
    if (lstrcmpiA(reinterpret_cast<const char*>(Base + Entry->Name), "kernel32.dll") != 0 ||
        !Entry->OriginalFirstThunk)
      continue;
    auto* Names = reinterpret_cast<const IMAGE_THUNK_DATA*>(Base + Entry->OriginalFirstThunk);
    auto* Slots = reinterpret_cast<IMAGE_THUNK_DATA*>(Base + Entry->FirstThunk);
    for (; Names->u1.AddressOfData; ++Names, ++Slots) {
      if (IMAGE_SNAP_BY_ORDINAL(Names->u1.Ordinal)) continue;
      const auto* ByName =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(Base + Names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(ByName->Name), "GlobalFree") != 0) continue;
      DWORD Old = 0;
      if (!VirtualProtect(&Slots->u1.Function, sizeof Slots->u1.Function, PAGE_READWRITE, &Old))
        continue;
      Slots->u1.Function = reinterpret_cast<uintptr_t>(&CountingGlobalFree);
      VirtualProtect(&Slots->u1.Function, sizeof Slots->u1.Function, Old, &Old);
    }
  }
}

}  // namespace

TomeHost* CurrentHost() { return Current; }

GlobalBlockCounts HostGlobalBlocks() { return BlockCounts; }

HostCallback HostCallbackNamed(const std::string& Name) {
  if (Name == "add-action") return HostCallback::AddAction;
  if (Name == "get-variable") return HostCallback::GetVar;
  if (Name == "set-variable") return HostCallback::SetVar;
  if (Name == "script-line") return HostCallback::ScriptLine;
  if (Name == "interface-access") return HostCallback::InterfaceAccess;
  return HostCallback::None;
}

size_t CommittedPrivateBytes() {
  size_t Total = 0;
  MEMORY_BASIC_INFORMATION Info;
  for (const char* At = nullptr;
       VirtualQuery(At, &Info, sizeof Info) == sizeof Info;
       At = static_cast<const char*>(Info.BaseAddress) + Info.RegionSize) {
    if (Info.State == MEM_COMMIT && Info.Type == MEM_PRIVATE) Total += Info.RegionSize;
  }
  return Total;
}

std::string BesideProgram(const std::string& FileName) {
  char Path[MAX_PATH];
  const DWORD Length = GetModuleFileNameA(nullptr, Path, MAX_PATH);
  std::string Folder(Path, Length);
  const size_t Slash = Folder.find_last_of("\\/");
  Folder.resize(Slash == std::string::npos ? 0 : Slash + 1);
  return Folder + FileName;
}

std::vector<std::string> ScriptWords(const std::string& Line) {
  std::vector<std::string> Words;
  size_t I = 0;
  while (I < Line.size()) {
    if (Line[I] == ' ' || Line[I] == '\t') {
      ++I;
      continue;
    }
    std::string Word;
    if (Line[I] == '"') {
      const size_t Close = Line.find('"', I + 1);
      const size_t End = Close == std::string::npos ? Line.size() : Close;
      Word = Line.substr(I + 1, End - I - 1);
      I = End + 1;
    } else {
      const size_t End = Line.find_first_of(" \t", I);
      Word = Line.substr(I, End == std::string::npos ? std::string::npos : End - I);
      I = End == std::string::npos ? Line.size() : End;
    }
    Words.push_back(std::move(Word));
  }
  return Words;
}

TomeHost::TomeHost() { Current = this; }

TomeHost::~TomeHost() {
  Unload();
  // The title, author and hint blocks are the host's: free them.
  for (char** Slot : {&TitleSlot, &AuthorSlot, &HintSlot}) {
    if (*Slot) GlobalFree(*Slot);
    *Slot = nullptr;
  }
  if (Current == this) Current = nullptr;
}

bool TomeHost::Load(const std::string& Path, std::string* Error) {
  Unload();
  Module = LoadLibraryA(Path.c_str());
  if (!Module) {
    if (Error) *Error = "cannot load \"" + Path + "\" (error " +
                        std::to_string(GetLastError()) + ")";
    return false;
  }
  const auto Entry = [this](const char* Name) {
    return reinterpret_cast<void*>(GetProcAddress(Module, Name));
  };
  tlInitPlugIn = reinterpret_cast<InitPlugInFn>(Entry("tlInitPlugIn"));
  tlRegisterPlugIn = reinterpret_cast<RegisterPlugInFn>(Entry("tlRegisterPlugIn"));
  tlRegisterScriptProcessor =
      reinterpret_cast<RegisterScriptFn>(Entry("tlRegisterScriptProcessor"));
  tlRegisterInterfaceAccess =
      reinterpret_cast<RegisterInterfaceFn>(Entry("tlRegisterInterfaceAccess"));
  tlExecAction = reinterpret_cast<ExecActionFn>(Entry("tlExecAction"));
  tlMessage = reinterpret_cast<MessageFn>(Entry("tlMessage"));
  if (!tlInitPlugIn || !tlRegisterPlugIn || !tlExecAction) {
    if (Error) *Error = "\"" + Path + "\" is not a Tomelight plug-in";
    Unload();
    return false;
  }
  CountGlobalFrees(Module);
  return true;
}

bool TomeHost::Start(const std::string& Path, std::string* Error) {
  if (!Load(Path, Error)) return false;
  InitPlugIn();
  RegisterPlugIn();
  RegisterScriptProcessor();
  RegisterInterfaceAccess();
  return true;
}

void TomeHost::Unload() {
  if (Module) FreeLibrary(Module);
  Module = nullptr;
  tlInitPlugIn = nullptr;
  tlRegisterPlugIn = nullptr;
  tlRegisterScriptProcessor = nullptr;
  tlRegisterInterfaceAccess = nullptr;
  tlExecAction = nullptr;
  tlMessage = nullptr;
}

void TomeHost::InitPlugIn(uint32_t HostWindowValue) {
  tlInitPlugIn(HostWindowValue, &TitleSlot, &AuthorSlot, &HintSlot);
}

template <typename F>
void TomeHost::CallEntry(F&& Call) {
  Current = this;
  CallsInEntry.fill(0);
  Caught.reset();
  if (Raise.Callback == HostCallback::None) {
    Call();
    return;
  }
  xt::TSehRecord Record;
  if (!xt::SehGuarded(Call, Record)) Caught = Record;
}

void TomeHost::RaiseIfDue(HostCallback Which, bool AfterWork) {
  if (!AfterWork) ++CallsInEntry[static_cast<size_t>(Which)];
  if (Raise.Callback != Which || Raise.AfterWork != AfterWork ||
      CallsInEntry[static_cast<size_t>(Which)] != Raise.OnCall)
    return;
  RaiseException(Raise.Code, Raise.Flags,
                 std::min<DWORD>(Raise.ParameterCount, EXCEPTION_MAXIMUM_PARAMETERS),
                 Raise.Parameters.data());
}

void TomeHost::RegisterPlugIn() {
  CallEntry([this] {
    tlRegisterPlugIn(&AddActionCallback, nullptr, &GetVarCallback, &SetVarCallback);
  });
}

void TomeHost::RegisterScriptProcessor() {
  Current = this;
  if (tlRegisterScriptProcessor) tlRegisterScriptProcessor(&ScriptLineCallback);
}

void TomeHost::RegisterInterfaceAccess() {
  Current = this;
  if (tlRegisterInterfaceAccess) tlRegisterInterfaceAccess(&InterfaceAccessCallback);
}

uint32_t TomeHost::Exec(int32_t Id, const std::vector<std::string>& Params) {
  Current = this;
  std::vector<const char*> Slots;
  for (const std::string& Param : Params) Slots.push_back(Param.c_str());
  // Without parameters the array's address is null: an action that reads a
  // slot it did not declare fails loudly here.
  const char* const* Array = Slots.empty() ? nullptr : Slots.data();
  uint32_t Answer = 0;
  CallEntry([&] { Answer = tlExecAction(Id, Array); });
  return Caught ? 0 : Answer;
}

int32_t TomeHost::ActionNumber(const std::string& Name) const {
  const std::string Wanted = Folded(Name);
  for (const AddedAction& Action : Added) {
    if (Action.Id == 0) continue;
    const std::string Have = Folded(Action.Name);
    if (Have == Wanted || (Have.rfind("xt", 0) == 0 && Have.substr(2) == Wanted))
      return Action.Id;
  }
  return 0;
}

size_t TomeHost::Find(const std::string& Name) const {
  const auto At = Index.find(Folded(Name));
  return At == Index.end() ? std::string::npos : At->second;
}

void TomeHost::Reindex() {
  Index.clear();
  for (size_t I = 0; I < Vars.size(); ++I) Index.emplace(Folded(Vars[I].Name), I);
}

void TomeHost::SetVariable(const std::string& Name, std::string Value) {
  const size_t At = Find(Name);
  if (At == std::string::npos) {
    Index.emplace(Folded(Name), Vars.size());
    Vars.push_back({Name, std::move(Value)});
  } else {
    Vars[At].Value = std::move(Value);
  }
}

const std::string& TomeHost::SetVariableText(const std::string& Name, const char* Text) {
  size_t At = Find(Name);
  if (At == std::string::npos) {
    At = Vars.size();
    Index.emplace(Folded(Name), At);
    Vars.push_back({Name, std::string()});
  }
  CopyText(Text, Vars[At].Value);
  return Vars[At].Value;
}

std::optional<std::string> TomeHost::Variable(const std::string& Name) const {
  const size_t At = Find(Name);
  if (At == std::string::npos) return std::nullopt;
  return Vars[At].Value;
}

void TomeHost::RemoveVariable(const std::string& Name) {
  const size_t At = Find(Name);
  if (At == std::string::npos) return;
  Vars.erase(Vars.begin() + static_cast<long>(At));
  Reindex();
}

void TomeHost::ClearAll() {
  Vars.clear();
  Index.clear();
}

std::string TomeHost::Dump() const {
  std::string Out;
  for (const VariableWrite& Var : Vars) Out += Var.Name + "=" + Var.Value + "\r\n";
  return Out;
}

void TomeHost::ClearRecords() {
  Added.clear();
  Writes.clear();
  Reads.clear();
  ScriptLines.clear();
  ListRequests.clear();
}

void TomeHost::SetSubroutines(const std::vector<std::string>& Names) {
  std::string Text;
  for (size_t I = 0; I < Names.size(); ++I) Text += (I ? "\r" : "") + Names[I];
  SubroutineText = Text;
}

void TomeHost::RunScriptLine(const std::string& Line) {
  const std::vector<std::string> Words = ScriptWords(Line);
  if (Words.empty()) return;
  const std::string Command = Folded(Words[0]);
  if (Command == "clearvariables" && Words.size() >= 2) {
    RemoveVariable(Words[1]);
  } else if (Command == "definevar" && Words.size() >= 2) {
    if (!Variable(Words[1])) SetVariable(Words[1], Words.size() >= 4 ? Words[3] : "");
  } else if (Command == "setvar" && Words.size() >= 3) {
    SetVariable(Words[1], Words[2]);
  } else if (Command == "savevariables" && Words.size() >= 2) {
    std::ofstream File(Words[1], std::ios::binary | std::ios::trunc);
    File << Dump();
  }
}

// Each callback does its work in a routine of its own, so that a raise
// before or after it leaves no C++ object of the host half-done.
namespace {

void AddActionWork(int32_t Id, const char* Name, const char* Hint, uint32_t Count,
                   int32_t LastIndex, const uint8_t* Kinds) {
  AddedAction Action;
  Action.Id = Id;
  Action.Name = Name ? Name : "";
  Action.Hint = Hint ? Hint : "";
  Action.HintAddressNull = Hint == nullptr;
  Action.KindsAddressNull = Kinds == nullptr;
  Action.LastIndex = LastIndex;
  Action.Count = Count & 0xFF;  // an 8-bit value in a stack slot of its own
  if (Kinds && LastIndex >= 0 && LastIndex < 256)
    Action.Kinds.assign(Kinds, Kinds + LastIndex + 1);
  Current->Added.push_back(std::move(Action));
}

void GetVarWork(const char* Name, char** Slot) {
  const std::string Key = Name ? Name : "";
  Current->Reads.push_back(Key);
  if (const auto Value = Current->Variable(Key)) *Slot = GlobalCopy(*Value);
}

void SetVarWork(const char* Name, const char* Value) {
  const std::string Key = Name ? Name : "";
  const std::string& Stored = Current->SetVariableText(Key, Value ? Value : "");
  Current->Writes.push_back({Key, Current->RecordValues ? Stored : std::string()});
}

void ScriptLineWork(const char* Line) {
  const std::string Text = Line ? Line : "";
  Current->ScriptLines.push_back(Text);
  Current->RunScriptLine(Text);
  if (Current->OnScriptLine) Current->OnScriptLine(Text);
}

void InterfaceAccessWork(int32_t Request, char** Slot) {
  Current->ListRequests.push_back(Request);
  if (Request == 5 && Current->SubroutineText)
    *Slot = GlobalCopy(*Current->SubroutineText);
}

}  // namespace

void TL_HOSTCALL TomeHost::AddActionCallback(int32_t Id, const char* Name,
                                             const char* Hint, uint32_t Count,
                                             int32_t LastIndex,
                                             const uint8_t* Kinds) {
  if (!Current) return;
  Current->RaiseIfDue(HostCallback::AddAction, false);
  AddActionWork(Id, Name, Hint, Count, LastIndex, Kinds);
  Current->RaiseIfDue(HostCallback::AddAction, true);
}

void TL_HOSTCALL TomeHost::GetVarCallback(const char* Name, char** Slot) {
  if (!Current || !Slot) return;
  Current->RaiseIfDue(HostCallback::GetVar, false);
  GetVarWork(Name, Slot);
  Current->RaiseIfDue(HostCallback::GetVar, true);
}

void TL_HOSTCALL TomeHost::SetVarCallback(const char* Name, const char* Value) {
  if (!Current) return;
  Current->RaiseIfDue(HostCallback::SetVar, false);
  SetVarWork(Name, Value);
  Current->RaiseIfDue(HostCallback::SetVar, true);
}

void TL_HOSTCALL TomeHost::ScriptLineCallback(const char* Line) {
  if (!Current) return;
  Current->RaiseIfDue(HostCallback::ScriptLine, false);
  ScriptLineWork(Line);
  Current->RaiseIfDue(HostCallback::ScriptLine, true);
}

void TL_HOSTCALL TomeHost::InterfaceAccessCallback(int32_t Request, char** Slot) {
  if (!Current || !Slot) return;
  Current->RaiseIfDue(HostCallback::InterfaceAccess, false);
  InterfaceAccessWork(Request, Slot);
  Current->RaiseIfDue(HostCallback::InterfaceAccess, true);
}

}  // namespace xthost
