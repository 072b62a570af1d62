// xtAddShortcut and xtGetShortcut through tlExecAction, on real shortcut
// files written and read by the system's shell-link object.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

#include "HostTest.h"
#include "WineWindows.h"

namespace {

using xttest::HostTest;
using xttest::TempDir;

constexpr int32_t kAddShortcut = 65, kGetShortcut = 66;

const std::string kBadAdd = "Invalid \"xtAddShortcut\" action arguments";
const std::string kBadGet = "Invalid \"xtGetShortcut\" action arguments";


using Fields = std::vector<std::string>;

class Shortcuts : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(CreateDirectoryA(Dir.File("Tools").c_str(), nullptr));
    xttest::WriteFileBytes(Target, "MZ");
  }
  // The numbered results of xtGetShortcut under the base name S, which
  // itself is not written.
  Fields ReadBack(const std::string& Link) {
    EXPECT_EQ(Exec(kGetShortcut, {Link, "S"}), 1u);
    Fields Values;
    const auto W = Written();
    for (size_t I = 0; I < W.size(); ++I) {
      EXPECT_EQ(W[I].first, "S" + std::to_string(I));
      Values.push_back(W[I].second);
    }
    return Values;
  }

  TempDir Dir;
  const std::string Target = Dir.File("Tools\\run.exe");
};

TEST_F(Shortcuts, AddedShortcutReadsBackFieldByField) {
  ASSERT_EQ(Exec(kAddShortcut, {Dir.Path(), Target, "-x \"two words\"", "Tool",
                                "Runs the tool", "R"}),
            1u);
  EXPECT_EQ(Written(), (xttest::Writes{{"R", "True"}}));
  const std::string Link = Dir.File("Tool.lnk");
  ASSERT_TRUE(xttest::PathExists(Link));
  // Path, arguments, working folder, description, icon file and index,
  // show command, hot key.
  EXPECT_EQ(ReadBack(Link), (Fields{Target, "-x \"two words\"", Dir.File("Tools"),
                                    "Runs the tool", "", "0", "SW_SHOWNORMAL", ""}));
}

TEST_F(Shortcuts, AFolderTargetStartsInTheFoldersParent) {
  ASSERT_TRUE(Run(kAddShortcut, {Dir.Path(), Dir.File("Tools"), "", "Folder", "", "R"}));
  Fields Read = ReadBack(Dir.File("Folder.lnk"));
  ASSERT_EQ(Read.size(), 8u);
  EXPECT_EQ(Read[0], Dir.File("Tools"));
  EXPECT_EQ(Read[2], Dir.Path());
  // A folder directly under the root starts in the root, backslash kept.
  ASSERT_TRUE(Run(kAddShortcut, {Dir.Path(), "C:\\windows", "", "Windows", "", "R"}));
  Read = ReadBack(Dir.File("Windows.lnk"));
  ASSERT_EQ(Read.size(), 8u);
  EXPECT_EQ(Read[2], "C:\\");
}

TEST_F(Shortcuts, TheLinkFileIsFolderNameAndLnk) {
  ASSERT_TRUE(CreateDirectoryA(Dir.File("sub").c_str(), nullptr));
  const struct {
    std::string Folder;
    std::string Name;
    std::string File;
  } Cases[] = {
      {Dir.Path(), "Plain", "Plain.lnk"},
      {Dir.Path() + "\\", "Slash", "Slash.lnk"},
      {Dir.Path(), "", ".lnk"},
      {Dir.Path(), "Tool.lnk", "Tool.lnk.lnk"},
      {Dir.Path(), "sub\\Inner", "sub\\Inner.lnk"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(Exec(kAddShortcut, {C.Folder, Target, "", C.Name, "", "R"}), 1u);
    EXPECT_EQ(Wrote("R"), "True");
    EXPECT_TRUE(xttest::PathExists(Dir.File(C.File)));
  }
}

TEST_F(Shortcuts, FoldersAndTargetsThatDoNotExistAreBadArguments) {
  const struct {
    std::string Folder;
    std::string Target;
  } Cases[] = {
      {Target, Target},                     // the folder names a file
      {Dir.File("missing"), Target},        // no such folder
      {Dir.Path(), Dir.File("none.exe")},   // no such target
      {"", Target},
      {Dir.Path(), ""},
      {" " + Dir.Path(), Target},           // nothing is trimmed
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Folder + " | " + C.Target);
    EXPECT_EQ(Exec(kAddShortcut, {C.Folder, C.Target, "", "Bad", "", "R"}), 0u);
    EXPECT_EQ(Written(), (xttest::Writes{{"LastError", kBadAdd}, {"R", "False"}}));
  }
  EXPECT_FALSE(xttest::PathExists(Dir.File("Bad.lnk")));
}

TEST_F(Shortcuts, ALinkThatCannotBeWrittenIsAFailure) {
  // A name that leads into a folder that does not exist.
  EXPECT_EQ(Exec(kAddShortcut, {Dir.Path(), Target, "", "nowhere\\Tool", "", "R"}), 0u);
  EXPECT_EQ(Written(), (xttest::Writes{{"LastError", xttest::SystemText(HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND))},
                                       {"R", "False"}}));

  // A shortcut file from before that another program holds open: the new
  // one cannot replace it, and the old file is no success.
  const std::string Link = Dir.File("Held.lnk");
  xttest::WriteFileBytes(Link, "old");
  HANDLE Held = CreateFileA(Link.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(Held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(Exec(kAddShortcut, {Dir.Path(), Target, "", "Held", "", "R"}), 0u);
  CloseHandle(Held);
  EXPECT_EQ(Written(), (xttest::Writes{{"LastError", xttest::SystemText(HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION))},
                                       {"R", "False"}}));
  EXPECT_EQ(xttest::ReadFileBytes(Link), "old");
}

// A shortcut made here with the fields the action does not set. Wine's
// shell-link object reads every show command back as 1, so the show-command
// words are checked on their own (ShellRulesTest.cpp).
TEST_F(Shortcuts, HotKeyAndIconReadBack) {
  const std::string Link = Dir.File("Full.lnk");
  {
    IShellLinkA* Shell = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                               reinterpret_cast<void**>(&Shell)),
              S_OK);
    Shell->SetPath(Target.c_str());
    Shell->SetArguments("/q");
    Shell->SetDescription("Full");
    Shell->SetWorkingDirectory(Dir.Path().c_str());
    Shell->SetHotkey(0x0641);
    Shell->SetIconLocation("C:\\windows\\system32\\shell32.dll", 4);
    IPersistFile* File = nullptr;
    ASSERT_EQ(Shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&File)), S_OK);
    const std::wstring Wide(Link.begin(), Link.end());
    EXPECT_EQ(File->Save(Wide.c_str(), TRUE), S_OK);
    File->Release();
    Shell->Release();
  }
  EXPECT_EQ(ReadBack(Link), (Fields{Target, "/q", Dir.Path(), "Full",
                                    "C:\\windows\\system32\\shell32.dll", "4", "SW_SHOWNORMAL",
                                    "CTRL+ALT+A"}));
}

TEST_F(Shortcuts, AFileThatIsNoShortcutReadsAsAnEmptyOne) {
  const std::string Plain = Dir.File("plain.txt");
  xttest::WriteFileBytes(Plain, "not a shortcut");
  EXPECT_EQ(ReadBack(Plain), (Fields{"", "", "", "", "", "0", "SW_SHOWNORMAL", ""}));
}

TEST_F(Shortcuts, GetShortcutNeedsAnExistingFile) {
  for (const std::string& Path : {Dir.File("missing.lnk"), Dir.Path(), std::string()}) {
    SCOPED_TRACE(Path);
    EXPECT_EQ(Exec(kGetShortcut, {Path, "S"}), 0u);
    EXPECT_EQ(Written(), (xttest::Writes{{"LastError", kBadGet}, {"S", "False"}}));
  }
}

// The host initialises COM on its thread; on a thread where nobody has, the
// shell-link object cannot be created (Wine has no text for
// CO_E_NOTINITIALIZED, so its code stands in).
TEST_F(Shortcuts, WithoutComNoShortcutIsMadeOrRead) {
  const std::string Plain = Dir.File("plain.txt");
  xttest::WriteFileBytes(Plain, "x");
  uint32_t Added = 9, Read = 9;
  xttest::Writes AddWrites, ReadWrites;
  xttest::RunOnNewThread([&] {
    Added = Exec(kAddShortcut, {Dir.Path(), Target, "", "NoCom", "", "R"});
    AddWrites = Written();
    Read = Exec(kGetShortcut, {Plain, "S"});
    ReadWrites = Written();
  });
  const std::string NoCom = "Error 0x800401F0";
  EXPECT_EQ(Added, 0u);
  EXPECT_EQ(AddWrites, (xttest::Writes{{"LastError", NoCom}, {"R", "False"}}));
  EXPECT_FALSE(xttest::PathExists(Dir.File("NoCom.lnk")));
  EXPECT_EQ(Read, 0u);
  EXPECT_EQ(ReadWrites, (xttest::Writes{{"LastError", NoCom}, {"S", "False"}}));
}

}  // namespace
