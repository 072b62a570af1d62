#include "TomeHost.h"

#include <cstring>
#include <fstream>

namespace xthost {

namespace {

TomeHost* Current = nullptr;

std::string Folded(const std::string& Text) {
  std::string Out = Text;
  if (!Out.empty()) CharLowerBuffA(Out.data(), static_cast<DWORD>(Out.size()));
  return Out;
}

char* GlobalCopy(const std::string& Text) {
  char* Block = static_cast<char*>(GlobalAlloc(GMEM_FIXED, Text.size() + 1));
  if (Block) std::memcpy(Block, Text.c_str(), Text.size() + 1);
  return Block;
}

}  // namespace

TomeHost* CurrentHost() { return Current; }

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

void TomeHost::RegisterPlugIn() {
  Current = this;
  tlRegisterPlugIn(&AddActionCallback, nullptr, &GetVarCallback, &SetVarCallback);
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
  return tlExecAction(Id, Slots.empty() ? nullptr : Slots.data());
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

void TomeHost::SetVariable(const std::string& Name, const std::string& Value) {
  const size_t At = Find(Name);
  if (At == std::string::npos) {
    Index.emplace(Folded(Name), Vars.size());
    Vars.push_back({Name, Value});
  } else {
    Vars[At].Value = Value;
  }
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

void TL_HOSTCALL TomeHost::AddActionCallback(int32_t Id, const char* Name,
                                             const char* Hint, uint32_t Count,
                                             int32_t LastIndex,
                                             const uint8_t* Kinds) {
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
  if (Current) Current->Added.push_back(std::move(Action));
}

void TL_HOSTCALL TomeHost::GetVarCallback(const char* Name, char** Slot) {
  if (!Current || !Slot) return;
  const std::string Key = Name ? Name : "";
  Current->Reads.push_back(Key);
  if (const auto Value = Current->Variable(Key)) *Slot = GlobalCopy(*Value);
}

void TL_HOSTCALL TomeHost::SetVarCallback(const char* Name, const char* Value) {
  if (!Current) return;
  const std::string Key = Name ? Name : "";
  const std::string Text = Value ? Value : "";
  Current->Writes.push_back({Key, Text});
  Current->SetVariable(Key, Text);
}

void TL_HOSTCALL TomeHost::ScriptLineCallback(const char* Line) {
  if (!Current) return;
  const std::string Text = Line ? Line : "";
  Current->ScriptLines.push_back(Text);
  Current->RunScriptLine(Text);
  if (Current->OnScriptLine) Current->OnScriptLine(Text);
}

void TL_HOSTCALL TomeHost::InterfaceAccessCallback(int32_t Request, char** Slot) {
  if (!Current || !Slot) return;
  Current->ListRequests.push_back(Request);
  if (Request == 5 && Current->SubroutineText)
    *Slot = GlobalCopy(*Current->SubroutineText);
}

}  // namespace xthost
