// The TLP-file actions through tlExecAction, against the tests' own plug-in
// libraries (tests/tlp/plugins) and against xtUtilR.tlp itself.
#include <windows.h>

#include <string>
#include <vector>

#include "../seh/SehSupport.h"
#include "HostTest.h"
#include "USehBoundary.h"
#include "UTlpFile.h"
#include "UUtilities.h"

namespace {

using xttest::HostTest;
using xttest::Writes;

constexpr int32_t kTlpName = 125, kTlpHint = 126, kTlpAuthor = 127,
                  kTlpActions = 128, kTrimStr = 10;

std::string Plugin(const std::string& Name) {
  return xthost::BesideProgram("tlp\\" + Name + ".tlp");
}

// What the test libraries' entry points and loading recorded since the last
// call.
std::string TakeCalls() {
  char Text[1024] = "";
  GetEnvironmentVariableA("XT_TLP_CALLS", Text, sizeof Text);
  SetEnvironmentVariableA("XT_TLP_CALLS", nullptr);
  return Text;
}

struct Listed {
  std::string Name, Hint, Category, Count;
};

// What every test library registers, as xtTlpActions lists it; the first
// action comes before any header and takes OrphanCategory.
std::vector<Listed> TestActions(const std::string& OrphanCategory) {
  return {{"Orphan", "Registered before any header", OrphanCategory, "1"},
          {"Alpha", "The first action", "First", "2"},
          {"Wide", "Its count is 256", "Second", "0"},
          {"Hinted", "A header row with a hint", "Second", "0"}};
}

// The writes of a successful xtTlpActions with base Act and count Count.
Writes ListWrites(const std::vector<Listed>& Actions) {
  Writes Out{{"Count", "0"}};
  for (size_t I = 0; I < Actions.size(); ++I) {
    const std::string Base = std::to_string(I) + "Act";
    Out.emplace_back(Base + "0", Actions[I].Name);
    Out.emplace_back(Base + "1", Actions[I].Hint);
    Out.emplace_back(Base + "2", Actions[I].Category);
    Out.emplace_back(Base + "3", Actions[I].Count);
  }
  Out.emplace_back("Count", std::to_string(Actions.size()));
  return Out;
}

class TlpTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    TakeCalls();
  }
  bool ListActions(const std::string& Path) {
    return Run(kTlpActions, {Path, "Act", "Count", "Result"});
  }
};

TEST_F(TlpTest, EachFormOfTheEntryPointsIsCalledByItsExportName) {
  struct Case {
    const char* File;
    const char* Calls;
    const char* Title;
  } Cases[] = {
      {"reg", "attach;RegInit;RegRegister;detach;", "Test title"},
      {"std", "attach;StdInit;StdRegister;detach;", "Stdcall title"},
      {"mixed-reg-std", "attach;RegInit;StdRegister;detach;", "Test title"},
      {"mixed-std-reg", "attach;StdInit;RegRegister;detach;", "Stdcall title"},
  };
  std::string Orphan;  // the first read since load has no category yet
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.File);
    ASSERT_TRUE(ListActions(Plugin(C.File)));
    EXPECT_EQ(Written(), ListWrites(TestActions(Orphan)));
    EXPECT_EQ(TakeCalls(), C.Calls);
    Orphan = "Last";  // the last header of the file before
    ASSERT_TRUE(Run(kTlpName, {Plugin(C.File), "Result"}));
    EXPECT_EQ(Written(), (Writes{{"Result", C.Title}}));
    TakeCalls();
  }
}

TEST_F(TlpTest, NameHintAndAuthorComeFromTheSlots) {
  struct Case {
    const char* File;
    int32_t Action;
    const char* Text;
  } Cases[] = {
      {"reg", kTlpName, "Test title"},     {"reg", kTlpHint, "Test hint"},
      {"reg", kTlpAuthor, "Test author"},  {"sparse", kTlpName, ""},
      {"sparse", kTlpHint, ""},            {"sparse", kTlpAuthor, ""},
      {"effect", kTlpName, "Test title"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(std::string(C.File) + " " + std::to_string(C.Action));
    EXPECT_TRUE(Run(C.Action, {Plugin(C.File), "Result"}));
    EXPECT_EQ(Written(), (Writes{{"Result", C.Text}}));
  }
}

TEST_F(TlpTest, AnEffectLibraryListsNoActionsAndIsNotRegistered) {
  for (const char* File : {"effect", "effect-underscore", "effect-decorated"}) {
    SCOPED_TRACE(File);
    EXPECT_TRUE(ListActions(Plugin(File)));
    EXPECT_EQ(Written(), (Writes{{"Count", "0"}}));
    EXPECT_EQ(TakeCalls(), "attach;RegInit;detach;");
  }
}

TEST_F(TlpTest, FailuresReportTheirTextAndFalse) {
  xttest::TempDir Dir;
  const std::string Text = Dir.File("notes.tlp");
  xttest::WriteFileBytes(Text, "This is no library.\r\n");
  SetLastError(0);
  ASSERT_EQ(LoadLibraryA(Text.c_str()), nullptr);
  const std::string CannotLoad =
      "Cannot load TLP module: \"" + xt::SystemErrorText(GetLastError()) + "\"";
  const std::string Missing = Dir.File("missing.tlp");
  struct Case {
    std::string File, Error, Calls;
  } Cases[] = {
      {Missing, "The file \"" + Missing + "\" not exists", ""},
      {Dir.Path(), "The file \"" + Dir.Path() + "\" not exists", ""},
      {Text, CannotLoad, ""},
      {Plugin("noregister"), "Cannot get TLP module procedures", "attach;detach;"},
      {Plugin("noinit"), "Cannot get TLP module procedures", "attach;detach;"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.File);
    EXPECT_FALSE(ListActions(C.File));
    EXPECT_EQ(Written(), (Writes{{"Count", "0"}, {"LastError", C.Error},
                                 {"Result", "False"}}));
    EXPECT_EQ(TakeCalls(), C.Calls);
    EXPECT_FALSE(Run(kTlpAuthor, {C.File, "Result"}));
    EXPECT_EQ(Written(), (Writes{{"LastError", C.Error}, {"Result", "False"}}));
    TakeCalls();
  }
}

TEST_F(TlpTest, AFaultInsideTheLibraryIsReportedAndTheHostCarriesOn) {
  struct Case {
    const char* File;
    const char* Calls;
    const char* Start;  // the beginning of the fault's text
    const char* End;    // and its end
  } Cases[] = {
      {"faultinit", "attach;FaultInit;detach;", "Access violation at address ",
       ": Write of address 00000000"},
      {"faultregister", "attach;RegInit;FaultRegister;detach;",
       "Access violation at address ",
       " 00000000 while the TLP module ran: Execution of address 00000000"},
      {"badtext", "attach;RegInit;BadTextRegister;detach;",
       "Access violation at address ", ": Read of address 00000010"},
      // A software exception the library raises and leaves unhandled: the
      // library does not continue after it.
      {"raise", "attach;RegInit;RaiseRegister;detach;",
       "Exception 0EEDFADE at address ", " while the TLP module ran"},
  };
  void* const Chain = xttest::SehChainHead();
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.File);
    for (int Round = 0; Round < 3; ++Round) {
      EXPECT_FALSE(ListActions(Plugin(C.File)));
      EXPECT_EQ(Host.Value("Result"), "False");
      EXPECT_EQ(Host.Value("Count"), "0");
      const std::string Error = Host.Value("LastError");
      EXPECT_TRUE(Error.starts_with(C.Start)) << Error;
      EXPECT_TRUE(Error.ends_with(C.End)) << Error;
      // Released, and the next read loads it afresh.
      EXPECT_EQ(TakeCalls(), C.Calls);
      EXPECT_EQ(GetModuleHandleA(Plugin(C.File).c_str()), nullptr);
      EXPECT_EQ(xttest::SehChainHead(), Chain);
    }
  }
  // Nothing of a faulting read stays behind: it costs no more memory than
  // loading and releasing the library does (which, under Wine, is not
  // nothing).
  const std::string Faulting = Plugin("faultregister");
  const auto Growth = [](const auto& Step) {
    for (int Round = 0; Round < 20; ++Round) Step();
    const size_t Before = xttest::CommittedPrivateBytes();
    for (int Round = 0; Round < 200; ++Round) Step();
    return xttest::CommittedPrivateBytes() - Before;
  };
  const size_t Loading = Growth([&] { FreeLibrary(LoadLibraryA(Faulting.c_str())); });
  const size_t Reading = Growth([&] { ListActions(Faulting); });
  EXPECT_LT(Reading, Loading + 128 * 1024);
  // The plug-in and the reader still work.
  EXPECT_TRUE(Run(kTrimStr, {"  kept  ", "Trimmed"}));
  EXPECT_EQ(Written(), (Writes{{"Trimmed", "kept"}}));
  EXPECT_TRUE(ListActions(Plugin("reg")));
  EXPECT_EQ(Host.Value("Count"), "4");
}

TEST_F(TlpTest, ReadingThisPlugInListsItsActionsAndLeavesItWorking) {
  // The host's own view of the table, to compare with.
  Host.ClearRecords();
  Host.RegisterPlugIn();
  std::vector<Listed> Expected;
  std::string Category;
  for (const auto& Row : Host.Added) {
    if (Row.Id == 0)
      Category = Row.Name;
    else
      Expected.push_back({Row.Name, Row.Hint, Category, std::to_string(Row.Count)});
  }
  ASSERT_EQ(Expected.size(), 137u);
  EXPECT_EQ(Expected[124].Name, "xtTlpName");
  EXPECT_EQ(Expected[124].Category, "TLP Files");

  for (int Round = 0; Round < 2; ++Round) {
    ASSERT_TRUE(ListActions(xttest::PluginPath()));
    EXPECT_EQ(Written(), ListWrites(Expected));
  }
  EXPECT_TRUE(Run(kTlpName, {xttest::PluginPath(), "Result"}));
  EXPECT_EQ(Written(), (Writes{{"Result", "xtUtil"}}));
  EXPECT_TRUE(Run(kTlpAuthor, {xttest::PluginPath(), "Result"}));
  EXPECT_EQ(Host.Value("Result"), Host.Author());

  // The loaded plug-in keeps the host's callbacks: it still writes
  // variables and registers through the host.
  EXPECT_TRUE(Run(kTrimStr, {"  kept  ", "Trimmed"}));
  EXPECT_EQ(Written(), (Writes{{"Trimmed", "kept"}}));
  Host.ClearRecords();
  Host.RegisterPlugIn();
  EXPECT_EQ(Host.Added.size(), 153u);
}

TEST_F(TlpTest, ALibraryTheProcessHasLoadedIsReadFromAPrivateCopy) {
  const HMODULE Loaded = LoadLibraryA(Plugin("reg").c_str());
  ASSERT_NE(Loaded, nullptr);
  TakeCalls();
  char Temp[MAX_PATH];
  GetTempPathA(MAX_PATH, Temp);
  const auto TempTlpFiles = [&] {
    WIN32_FIND_DATAA Found;
    int Count = 0;
    const HANDLE Find = FindFirstFileA((std::string(Temp) + "*.tlp").c_str(), &Found);
    if (Find == INVALID_HANDLE_VALUE) return 0;
    do ++Count; while (FindNextFileA(Find, &Found));
    FindClose(Find);
    return Count;
  };
  const int TempBefore = TempTlpFiles();

  EXPECT_TRUE(Run(kTlpHint, {Plugin("reg"), "Result"}));
  EXPECT_EQ(Written(), (Writes{{"Result", "Test hint"}}));
  // A copy was loaded (and attached) beside the loaded module, which stays.
  EXPECT_EQ(TakeCalls(), "attach;RegInit;RegRegister;detach;");
  EXPECT_EQ(GetModuleHandleA(Plugin("reg").c_str()), Loaded);
  EXPECT_EQ(TempTlpFiles(), TempBefore);
  FreeLibrary(Loaded);
  EXPECT_EQ(TakeCalls(), "detach;");

  // A loaded module the reader would not call is read as it stands: no
  // second instance of it is loaded.
  const HMODULE Partial = LoadLibraryA(Plugin("noinit").c_str());
  ASSERT_NE(Partial, nullptr);
  TakeCalls();
  EXPECT_FALSE(Run(kTlpName, {Plugin("noinit"), "Result"}));
  EXPECT_EQ(Written(), (Writes{{"LastError", "Cannot get TLP module procedures"},
                               {"Result", "False"}}));
  EXPECT_EQ(TakeCalls(), "");
  EXPECT_EQ(GetModuleHandleA(Plugin("noinit").c_str()), Partial);
  FreeLibrary(Partial);
}

// The library read is the file the action tested: a relative path is taken
// from the current folder (not from the library search path, where the
// program's folder comes first), and a name without an extension is not
// given ".dll".
TEST_F(TlpTest, TheFileReadIsTheFileNamed) {
  xttest::TempDir Dir;
  ASSERT_TRUE(CreateDirectoryA(Dir.File("tlp").c_str(), nullptr));
  // tlp\reg.tlp also lies beside the program, as the register form.
  ASSERT_TRUE(CopyFileA(Plugin("std").c_str(), Dir.File("tlp\\reg.tlp").c_str(), TRUE));
  ASSERT_TRUE(CopyFileA(Plugin("reg").c_str(), Dir.File("noext").c_str(), TRUE));
  // The folder is made current for the test, and given back before it goes.
  struct TCurrentFolder {
    char Previous[MAX_PATH] = "";
    explicit TCurrentFolder(const std::string& Folder) {
      GetCurrentDirectoryA(MAX_PATH, Previous);
      SetCurrentDirectoryA(Folder.c_str());
    }
    ~TCurrentFolder() { SetCurrentDirectoryA(Previous); }
  } Current(Dir.Path());
  struct Case {
    std::string File;
    const char* Title;
  } Cases[] = {
      {"tlp\\reg.tlp", "Stdcall title"},
      {Dir.File("noext"), "Test title"},
      {"noext", "Test title"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.File);
    EXPECT_TRUE(Run(kTlpName, {C.File, "Result"}));
    EXPECT_EQ(Written(), (Writes{{"Result", C.Title}}));
  }
}

// The loader's own test of the file, for a file that went away after the
// action's test; and the collection lives only as long as its file.
TEST(TlpFile, AVanishedFileIsReportedByTheLoader) {
  const std::string Path = xthost::BesideProgram("tlp\\vanished.tlp");
  {
    xt::TTlpFile File(Path);
    EXPECT_NE(xt::GlobalTlpActions, nullptr);
    try {
      File.GetTlpName();
      ADD_FAILURE() << "no error";
    } catch (const xt::ETlpError& E) {
      EXPECT_EQ(std::string(E.what()), "Missing TLP file path \"" + Path + "\"");
    }
    EXPECT_FALSE(File.IsLoaded());
  }
  EXPECT_EQ(xt::GlobalTlpActions, nullptr);
}

TEST(TlpFaultText, NamesTheKindOfFault) {
  struct Case {
    uint32_t Code;
    uintptr_t Address, Access, Target;
    uint32_t Parameters;
    const char* Text;
  } Cases[] = {
      {EXCEPTION_ACCESS_VIOLATION, 0x401000, 0, 0x10, 2,
       "Access violation at address 00401000 while the TLP module ran: Read "
       "of address 00000010"},
      {EXCEPTION_ACCESS_VIOLATION, 0x401000, 1, 0, 2,
       "Access violation at address 00401000 while the TLP module ran: Write "
       "of address 00000000"},
      {EXCEPTION_ACCESS_VIOLATION, 0, 8, 0, 2,
       "Access violation at address 00000000 while the TLP module ran: "
       "Execution of address 00000000"},
      {EXCEPTION_INT_DIVIDE_BY_ZERO, 0x10001234, 0, 0, 0,
       "Exception C0000094 at address 10001234 while the TLP module ran"},
      {0x0EEDFADE, 0x7000, 0, 0, 7,
       "Exception 0EEDFADE at address 00007000 while the TLP module ran"},
  };
  for (const Case& C : Cases) {
    xt::TSehRecord Record;
    Record.Code = C.Code;
    Record.Address = reinterpret_cast<void*>(C.Address);
    Record.ParameterCount = C.Parameters;
    Record.Parameters[0] = C.Access;
    Record.Parameters[1] = C.Target;
    EXPECT_EQ(xt::DescribeTlpFault(Record), C.Text);
  }
}

}  // namespace
