// A host whose callbacks report errors the native way: a structured
// exception raised inside the callback, caught by the host's own handler
// around its call of the plug-in. The host must see its own exception, and
// the plug-in must have released everything on the way: the host's global
// blocks, its own texts, its temporary dump files, its handles.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostTest.h"
#include "SehSupport.h"

namespace {

using xthost::HostCallback;

struct TRaiseCase {
  const char* Name;
  int32_t Action;  // 0: the registration (tlRegisterPlugIn)
  std::vector<std::string> Params;
  HostCallback Callback;
  uint32_t OnCall;
  bool AfterWork;
};

// The action numbers used.
constexpr int32_t kTrimStr = 10, kClearVariables = 29, kSaveVariables = 30,
                  kShowOnTaskbar = 34, kSubroutineList = 35, kSubroutineExists = 36,
                  kTlpActions = 128;

const std::string LongText(5000, 'x');
const std::string SavedFile = "saved.txt";  // in the test's own folder

const std::vector<TRaiseCase> Cases = {
    {"trim, set-variable", kTrimStr, {"  " + LongText + "  ", "R"}, HostCallback::SetVar, 1, false},
    {"trim, set-variable after writing", kTrimStr, {"  " + LongText + "  ", "R"}, HostCallback::SetVar, 1, true},
    {"title, get-variable", kShowOnTaskbar, {}, HostCallback::GetVar, 1, false},
    {"title, get-variable after filling", kShowOnTaskbar, {}, HostCallback::GetVar, 1, true},
    {"subroutine list, interface-access", kSubroutineList, {"L", "C"}, HostCallback::InterfaceAccess, 1, false},
    {"subroutine list, interface-access after filling", kSubroutineList, {"L", "C"}, HostCallback::InterfaceAccess, 1, true},
    {"subroutine list, third set-variable", kSubroutineList, {"L", "C"}, HostCallback::SetVar, 3, false},
    {"subroutine exists, interface-access after filling", kSubroutineExists, {"Sub7", "R"}, HostCallback::InterfaceAccess, 1, true},
    {"save, script-line", kSaveVariables, {"Temp*|Count", SavedFile}, HostCallback::ScriptLine, 1, false},
    {"save, script-line after the dump", kSaveVariables, {"Temp*|Count", SavedFile}, HostCallback::ScriptLine, 1, true},
    {"save, get-variable after filling", kSaveVariables, {"Temp*|Count", SavedFile}, HostCallback::GetVar, 1, true},
    {"clear, script-line after the dump", kClearVariables, {"Temp*"}, HostCallback::ScriptLine, 1, true},
    {"clear, third script-line", kClearVariables, {"Temp*"}, HostCallback::ScriptLine, 3, false},
    {"registration, fortieth add-action", 0, {}, HostCallback::AddAction, 40, false},
    {"registration, last add-action after adding", 0, {}, HostCallback::AddAction, 153, true},
};

class HostRaiseTest : public xttest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // The plug-in's temporary dumps go to a folder of this test alone.
    for (const char* Name : {"TMP", "TEMP"}) {
      char Old[MAX_PATH] = "";
      GetEnvironmentVariableA(Name, Old, MAX_PATH);
      OldTemp.emplace_back(Name, Old);
      SetEnvironmentVariableA(Name, Temp.Path().c_str());
    }
  }
  void TearDown() override {
    for (const auto& [Name, Value] : OldTemp) SetEnvironmentVariableA(Name.c_str(), Value.c_str());
  }

  // The publication every case runs against.
  void Prepare() {
    Host.Raise = {};
    Host.ClearAll();
    Host.SetVariable("PubTitle", LongText);
    Host.SetVariable("Count", "5");
    for (int I = 0; I < 20; ++I) Host.SetVariable("Temp" + std::to_string(I), std::string(200, 'v'));
    std::vector<std::string> Subs;
    for (int I = 0; I < 300; ++I) Subs.push_back("Sub" + std::to_string(I));
    Host.SetSubroutines(Subs);
  }

  void Arm(size_t Index) {
    const TRaiseCase& C = Cases[Index];
    Host.Raise.Callback = C.Callback;
    Host.Raise.OnCall = C.OnCall;
    Host.Raise.AfterWork = C.AfterWork;
    Host.Raise.Code = 0xE0000100 + static_cast<uint32_t>(Index);
    Host.Raise.Flags = Index % 2 ? EXCEPTION_NONCONTINUABLE : 0;
    Host.Raise.ParameterCount = static_cast<uint32_t>(Index % 4);
    for (uint32_t I = 0; I < 15; ++I) Host.Raise.Parameters[I] = 0xA5000000 + Index * 16 + I;
  }

  std::vector<std::string> Params(const TRaiseCase& C) const {
    std::vector<std::string> P = C.Params;
    for (std::string& Text : P)
      if (Text == SavedFile) Text = Temp.File(SavedFile);
    return P;
  }

  // One call of the case through the host's entry point.
  void RunCase(const TRaiseCase& C) {
    Host.ClearRecords();
    if (C.Action)
      Host.Exec(C.Action, Params(C));
    else
      Host.RegisterPlugIn();
  }

  // Runs Body for every case, each against a fresh publication and with its
  // raise armed.
  template <typename F>
  void ForEachArmedCase(F&& Body) {
    for (size_t Index = 0; Index < Cases.size(); ++Index) {
      SCOPED_TRACE(Cases[Index].Name);
      Prepare();
      Arm(Index);
      Body(Cases[Index]);
    }
  }

  std::vector<std::string> TempFiles() const {
    std::vector<std::string> Names;
    WIN32_FIND_DATAA Found;
    HANDLE Find = FindFirstFileA(Temp.File("*").c_str(), &Found);
    if (Find == INVALID_HANDLE_VALUE) return Names;
    do {
      const std::string Name = Found.cFileName;
      if (Name != "." && Name != "..") Names.push_back(Name);
    } while (FindNextFileA(Find, &Found));
    FindClose(Find);
    return Names;
  }

  xttest::TempDir Temp;
  std::vector<std::pair<std::string, std::string>> OldTemp;
};

TEST_F(HostRaiseTest, TheHostCatchesItsOwnExceptionAndNothingIsLeft) {
  ForEachArmedCase([&](const TRaiseCase& C) {
    const xthost::GlobalBlockCounts Before = xthost::HostGlobalBlocks();
    RunCase(C);
    ASSERT_TRUE(Host.Caught.has_value());
    const xt::TSehRecord& R = *Host.Caught;
    EXPECT_EQ(R.Code, Host.Raise.Code);
    EXPECT_EQ(R.Flags, Host.Raise.Flags);
    ASSERT_EQ(R.ParameterCount, Host.Raise.ParameterCount);
    for (uint32_t I = 0; I < R.ParameterCount; ++I)
      EXPECT_EQ(R.Parameters[I], Host.Raise.Parameters[I]) << I;
    const xthost::GlobalBlockCounts After = xthost::HostGlobalBlocks();
    EXPECT_EQ(After.HandedOut - Before.HandedOut, After.Freed - Before.Freed);
    if (C.AfterWork && (C.Callback == HostCallback::GetVar ||
                        C.Callback == HostCallback::InterfaceAccess)) {
      EXPECT_EQ(After.HandedOut - Before.HandedOut, 1u);
    }
    // No dump left behind, and no saved file written by a call that did
    // not finish.
    EXPECT_EQ(TempFiles(), std::vector<std::string>{});

    // The next call, without a raise, works as ever.
    Host.Raise = {};
    ASSERT_TRUE(Run(kTrimStr, {"  a b  ", "R"}));
    EXPECT_FALSE(Host.Caught.has_value());
    EXPECT_EQ(Written(), (xttest::Writes{{"R", "a b"}}));
  });
}

TEST_F(HostRaiseTest, TheRegistrationStopsWhereTheHostRaised) {
  Prepare();
  size_t Fortieth = 0;
  while (Cases[Fortieth].Callback != HostCallback::AddAction) ++Fortieth;
  ASSERT_EQ(Cases[Fortieth].OnCall, 40u);
  Arm(Fortieth);
  Host.Added.clear();
  Host.RegisterPlugIn();
  ASSERT_TRUE(Host.Caught.has_value());
  EXPECT_EQ(Host.Added.size(), 39u);
  Host.Raise = {};
  Host.Added.clear();
  Host.RegisterPlugIn();
  EXPECT_FALSE(Host.Caught.has_value());
  EXPECT_EQ(Host.Added.size(), 153u);
}

// The TLP reader holds a loaded library, and here a private copy of it in
// the temporary folder, while it writes its results: a raise in one of
// those writes frees the copy and deletes its file.
TEST_F(HostRaiseTest, ATlpLibraryIsFreedAndItsCopyDeletedWhenTheHostRaises) {
  const std::string Plugin = xthost::BesideProgram("tlp\\reg.tlp");
  const HMODULE Loaded = LoadLibraryA(Plugin.c_str());
  ASSERT_NE(Loaded, nullptr);
  struct {
    uint32_t OnCall;
    bool AfterWork;
  } const Table[] = {{2, false}, {9, true}, {18, true}};  // first item, third, the count
  for (const auto& T : Table) {
    SCOPED_TRACE(T.OnCall);
    Prepare();
    SetEnvironmentVariableA("XT_TLP_CALLS", nullptr);
    Host.Raise.Callback = HostCallback::SetVar;
    Host.Raise.Code = 0xE0000200 + T.OnCall;
    Host.Raise.OnCall = T.OnCall;
    Host.Raise.AfterWork = T.AfterWork;
    Host.ClearRecords();
    Host.Exec(kTlpActions, {Plugin, "Act", "Count", "R"});
    ASSERT_TRUE(Host.Caught.has_value());
    EXPECT_EQ(Host.Caught->Code, Host.Raise.Code);
    EXPECT_EQ(Host.Writes.size(), T.OnCall - (T.AfterWork ? 0 : 1));
    char Calls[256] = "";
    GetEnvironmentVariableA("XT_TLP_CALLS", Calls, sizeof Calls);
    EXPECT_STREQ(Calls, "attach;RegInit;RegRegister;detach;");
    EXPECT_EQ(TempFiles(), std::vector<std::string>{});
  }
  EXPECT_EQ(GetModuleHandleA(Plugin.c_str()), Loaded);
  FreeLibrary(Loaded);
}

struct TProbeRun {
  xthost::TomeHost* Host;
  int32_t Id;
  const std::vector<std::string>* Params;
};

// The host's side as a cdecl routine, for the register probe.
extern "C" uint32_t ExecThroughHost(void* Run, void*, void*) {
  const auto* R = static_cast<const TProbeRun*>(Run);
  return R->Host->Exec(R->Id, *R->Params);
}

TEST_F(HostRaiseTest, StackAndRegistersAreTheHostsAgainAfterACaughtRaise) {
  Prepare();
  const std::vector<std::string> Params = {"  a  ", "R"};
  const TProbeRun Probe{&Host, kTrimStr, &Params};
  for (bool Raising : {true, false, true}) {
    Arm(0);
    if (!Raising) Host.Raise = {};
    void* const Chain = xttest::SehChainHead();
    xt_seh_probe(reinterpret_cast<void*>(&ExecThroughHost), const_cast<TProbeRun*>(&Probe),
                 nullptr, nullptr);
    EXPECT_EQ(Host.Caught.has_value(), Raising);
    EXPECT_EQ(xt_seh_probe_out.Result, Raising ? 0u : 1u);
    EXPECT_EQ(xt_seh_probe_out.EspDelta, 0);
    EXPECT_EQ(xt_seh_probe_out.Ebx, 0x11111111u);
    EXPECT_EQ(xt_seh_probe_out.Esi, 0x22222222u);
    EXPECT_EQ(xt_seh_probe_out.Edi, 0x33333333u);
    EXPECT_EQ(xt_seh_probe_out.Ebp, 0x44444444u);
    EXPECT_EQ(xttest::SehChainHead(), Chain);
  }
}

TEST_F(HostRaiseTest, HundredsOfRaisesDoNotGrowMemoryOrHandles) {
  ForEachArmedCase([&](const TRaiseCase& C) {
    for (int I = 0; I < 20; ++I) RunCase(C);
    const xthost::GlobalBlockCounts Blocks = xthost::HostGlobalBlocks();
    const size_t Heap = xttest::HeapBusyBytes();
    const size_t Committed = xttest::CommittedPrivateBytes();
    const uintptr_t Handle = xttest::NextHandleValue();
    for (int I = 0; I < 300; ++I) {
      RunCase(C);
      ASSERT_TRUE(Host.Caught.has_value()) << I;
    }
    const xthost::GlobalBlockCounts Now = xthost::HostGlobalBlocks();
    EXPECT_EQ(Now.HandedOut - Blocks.HandedOut, Now.Freed - Blocks.Freed);
    // A leak of one 5000-byte text per call would be 1.5 MB.
    EXPECT_LT(xttest::HeapBusyBytes(), Heap + 32 * 1024);
    EXPECT_LT(xttest::CommittedPrivateBytes(), Committed + 256 * 1024);
    EXPECT_LE(xttest::NextHandleValue(), Handle + 16);
    EXPECT_EQ(TempFiles(), std::vector<std::string>{});
  });
}

}  // namespace
