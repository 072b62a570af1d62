// A stand-in for the Tomelight host: loads a plug-in library (.tlp), calls
// its entry points in the host's calling convention, and plays the host's
// part behind the callbacks it hands over. It keeps publication variables
// (names without regard to letter case), runs the few script lines plug-ins
// send, answers the subroutine-list request, and records every call.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include "../core/USehBoundary.h"

#define TL_HOSTCALL __attribute__((regparm(3), stdcall))

namespace xthost {

// One add-action call as the host received it.
struct AddedAction {
  int32_t Id = 0;
  std::string Name;
  std::string Hint;
  std::vector<uint8_t> Kinds;  // the bytes 0..LastIndex
  int32_t LastIndex = 0;
  uint32_t Count = 0;
  bool KindsAddressNull = false;
  bool HintAddressNull = false;
};

struct VariableWrite {
  std::string Name;
  std::string Value;
};

// The entry points of a plug-in, as the host calls them.
using InitPlugInFn = void(TL_HOSTCALL*)(uint32_t HostWindow, char** Title,
                                        char** Author, char** Hint);
using AddActionFn = void(TL_HOSTCALL*)(int32_t Id, const char* Name,
                                       const char* Hint, uint32_t Count,
                                       int32_t LastIndex, const uint8_t* Kinds);
using GetVarFn = void(TL_HOSTCALL*)(const char* Name, char** Slot);
using SetVarFn = void(TL_HOSTCALL*)(const char* Name, const char* Value);
using ScriptLineFn = void(TL_HOSTCALL*)(const char* Line);
using InterfaceAccessFn = void(TL_HOSTCALL*)(int32_t Request, char** Slot);
using RegisterPlugInFn = void(TL_HOSTCALL*)(AddActionFn AddAction, void* Unused,
                                            GetVarFn GetVar, SetVarFn SetVar);
using RegisterScriptFn = void(TL_HOSTCALL*)(ScriptLineFn ScriptLine);
using RegisterInterfaceFn = void(TL_HOSTCALL*)(InterfaceAccessFn Access);
using ExecActionFn = uint32_t(TL_HOSTCALL*)(int32_t Id, const char* const* Params);
using MessageFn = void(TL_HOSTCALL*)();

// The host's callbacks, for choosing one that raises.
enum class HostCallback { None, AddAction, GetVar, SetVar, ScriptLine, InterfaceAccess };
constexpr size_t kHostCallbackCount = 6;
// "add-action", "get-variable", "set-variable", "script-line",
// "interface-access"; None for anything else.
HostCallback HostCallbackNamed(const std::string& Name);

// A host that reports an error the way a native Windows host does: one of
// its callbacks raises a structured exception, and its own handler around
// the entry-point call catches it, unwinds and carries on.
struct CallbackRaise {
  HostCallback Callback = HostCallback::None;  // None: nothing raises
  uint32_t Code = 0xE0484F53;
  uint32_t Flags = EXCEPTION_NONCONTINUABLE;
  uint32_t ParameterCount = 0;  // at most 15
  std::array<ULONG_PTR, EXCEPTION_MAXIMUM_PARAMETERS> Parameters{};
  // The Nth call of that callback within one entry-point call raises.
  uint32_t OnCall = 1;
  // Raise after the callback has done its work (filled the slot, written
  // the variable, run the line) rather than before.
  bool AfterWork = false;
};

// Global blocks the host handed to plug-ins (get-variable and
// interface-access texts) and how many of them the plug-ins freed, over
// the life of the process. A loaded plug-in's GlobalFree is routed through
// the host to count them.
struct GlobalBlockCounts {
  uint64_t HandedOut = 0;
  uint64_t Freed = 0;
};
GlobalBlockCounts HostGlobalBlocks();

class TomeHost {
 public:
  TomeHost();
  ~TomeHost();
  TomeHost(const TomeHost&) = delete;
  TomeHost& operator=(const TomeHost&) = delete;

  // Loads the library and finds its six entry points.
  bool Load(const std::string& Path, std::string* Error = nullptr);
  // Load, then tlInitPlugIn, tlRegisterPlugIn, tlRegisterScriptProcessor and
  // tlRegisterInterfaceAccess, as the host does when it starts.
  bool Start(const std::string& Path, std::string* Error = nullptr);
  void Unload();

  void InitPlugIn(uint32_t HostWindowValue = 0);
  void RegisterPlugIn();
  void RegisterScriptProcessor();
  void RegisterInterfaceAccess();

  // Runs one action; the answer is the whole of EAX.
  uint32_t Exec(int32_t Id, const std::vector<std::string>& Params);
  bool Run(int32_t Id, const std::vector<std::string>& Params) {
    return Exec(Id, Params) != 0;
  }
  // The number of the registered action with this name ("xt" optional), or 0.
  int32_t ActionNumber(const std::string& Name) const;

  // Publication variables.
  void SetVariable(const std::string& Name, std::string Value);
  // What set-variable does with the text a plug-in hands over: one measured
  // copy into the variable's store, whose room an overwrite reuses. Answers
  // the stored value.
  const std::string& SetVariableText(const std::string& Name, const char* Text);
  std::optional<std::string> Variable(const std::string& Name) const;
  std::string Value(const std::string& Name) const {
    return Variable(Name).value_or(std::string());
  }
  void RemoveVariable(const std::string& Name);
  void ClearAll();
  const std::vector<VariableWrite>& Variables() const { return Vars; }
  // The dump SaveVariables writes: "name=value" lines ended by CR LF.
  std::string Dump() const;

  // What the plug-in did, in order. ClearRecords forgets it.
  std::vector<AddedAction> Added;
  std::vector<VariableWrite> Writes;       // every set-variable call
  std::vector<std::string> Reads;          // every get-variable name
  std::vector<std::string> ScriptLines;    // every script line
  std::vector<int32_t> ListRequests;       // every interface-access code
  void ClearRecords();

  // The answer to request 5 (subroutine names); unset answers null.
  std::optional<std::string> SubroutineText;
  void SetSubroutines(const std::vector<std::string>& Names);

  // Runs after the host has handled a script line itself (tests use it to
  // act on lines the stand-in does not know).
  std::function<void(const std::string&)> OnScriptLine;

  // While Raise names a callback, the entry points that call back
  // (tlRegisterPlugIn, tlExecAction) run inside the host's own handler, and
  // Caught holds what it caught during the last of them (Exec then
  // answers 0).
  CallbackRaise Raise;
  std::optional<xt::TSehRecord> Caught;
  // False: set-variable keeps the value only in the variable, without a
  // copy in Writes (whose values stay empty), for very long texts.
  bool RecordValues = true;

  // The texts tlInitPlugIn handed over, and the slots that hold them.
  char* TitleSlot = nullptr;
  char* AuthorSlot = nullptr;
  char* HintSlot = nullptr;
  std::string Title() const { return TitleSlot ? TitleSlot : ""; }
  std::string Author() const { return AuthorSlot ? AuthorSlot : ""; }
  std::string Hint() const { return HintSlot ? HintSlot : ""; }

  HMODULE Module = nullptr;
  InitPlugInFn tlInitPlugIn = nullptr;
  RegisterPlugInFn tlRegisterPlugIn = nullptr;
  RegisterScriptFn tlRegisterScriptProcessor = nullptr;
  RegisterInterfaceFn tlRegisterInterfaceAccess = nullptr;
  ExecActionFn tlExecAction = nullptr;
  MessageFn tlMessage = nullptr;

  // The host's callbacks, in the host's calling convention. They act on the
  // host that handed them over last.
  static void TL_HOSTCALL AddActionCallback(int32_t Id, const char* Name,
                                            const char* Hint, uint32_t Count,
                                            int32_t LastIndex,
                                            const uint8_t* Kinds);
  static void TL_HOSTCALL GetVarCallback(const char* Name, char** Slot);
  static void TL_HOSTCALL SetVarCallback(const char* Name, const char* Value);
  static void TL_HOSTCALL ScriptLineCallback(const char* Line);
  static void TL_HOSTCALL InterfaceAccessCallback(int32_t Request, char** Slot);

  // Runs one script line as this host understands it.
  void RunScriptLine(const std::string& Line);

 private:
  std::array<uint32_t, kHostCallbackCount> CallsInEntry{};
  // Runs an entry-point call, inside the host's handler while Raise is set.
  template <typename F>
  void CallEntry(F&& Call);
  // Raises Raise when this call of Which is the one it names (before or
  // after the callback's work, as Raise says).
  void RaiseIfDue(HostCallback Which, bool AfterWork);
  std::vector<VariableWrite> Vars;  // in the order they were created
  std::unordered_map<std::string, size_t> Index;  // folded name -> Vars
  size_t Find(const std::string& Name) const;
  void Reindex();
};

// The host that owns the callbacks right now.
TomeHost* CurrentHost();

// Committed private memory of this process, summed over its regions (the
// private-bytes figure of GetProcessMemoryInfo reads 0 under Wine).
size_t CommittedPrivateBytes();

// The path of a file beside the running program.
std::string BesideProgram(const std::string& FileName);

// Words of a script line: the command, then each argument (quoted arguments
// without their quotes).
std::vector<std::string> ScriptWords(const std::string& Line);

}  // namespace xthost
