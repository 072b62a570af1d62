// The file and folder actions through tlExecAction, on real files in a
// temporary folder of each test.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "FilesTestSupport.h"

namespace {

using xttest::Failed;
using xttest::SystemText;
using xttest::Writes;

constexpr int WipeFile = 77, FileSize = 78, TempFilePath = 84, FileLongPath = 86,
              FileShortPath = 87, FileTypeName = 88, ParentDir = 95, DirIsEmpty = 96;

std::string Missing(const std::string& Path) { return "The file \"" + Path + "\" not exists"; }

class FileActionsTest : public xttest::HostTest {
 protected:
  xttest::TempDir Dir;
};

TEST_F(FileActionsTest, WipeOverwritesAndDeletes) {
  const std::string File = Dir.File("secret.txt");
  xttest::WriteFileBytes(File, std::string(5000, 's'));
  EXPECT_TRUE(Run(WipeFile, {File, "0", "R"}));
  EXPECT_EQ(Written(), (Writes{{"R", "True"}}));
  EXPECT_FALSE(xttest::PathExists(File));
}

// A file held open by another program and a read-only file cannot be opened
// unshared for writing: the message names the full path, the file stays.
TEST_F(FileActionsTest, WipeLeavesAFileItCannotOpenAlone) {
  const std::string Held = Dir.File("held.txt"), ReadOnly = Dir.File("readonly.txt");
  xttest::WriteFileBytes(Held, "kept as it was");
  xttest::WriteFileBytes(ReadOnly, "kept as it was");
  ASSERT_TRUE(SetFileAttributesA(ReadOnly.c_str(), FILE_ATTRIBUTE_READONLY));
  HANDLE Open = CreateFileA(Held.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(Open, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(Run(WipeFile, {Held, "0", "R"}));
  EXPECT_EQ(Written(), Failed("Cannot open file \"" + Held + "\". " +
                              SystemText(ERROR_SHARING_VIOLATION)));
  CloseHandle(Open);
  EXPECT_FALSE(Run(WipeFile, {ReadOnly, "0", "R"}));
  EXPECT_EQ(Written(), Failed("Cannot open file \"" + ReadOnly + "\". " +
                              SystemText(ERROR_ACCESS_DENIED)));
  EXPECT_EQ(xttest::ReadFileBytes(Held), "kept as it was");
  EXPECT_EQ(xttest::ReadFileBytes(ReadOnly), "kept as it was");
  SetFileAttributesA(ReadOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The missing-file message, with the text as received, for folders too.
TEST_F(FileActionsTest, FolderAndMissingFileFailTheFileTest) {
  for (const int Id : {WipeFile, FileSize, FileLongPath, FileShortPath}) {
    for (const std::string& Path : {Dir.Path(), Dir.File("none.txt"), Dir.File("*.txt")}) {
      const bool Wipe = Id == WipeFile;
      EXPECT_FALSE(Wipe ? Run(Id, {Path, "0", "R"}) : Run(Id, {Path, "R"})) << Id;
      EXPECT_EQ(Written(), Failed(Missing(Path))) << Id << " " << Path;
    }
  }
  EXPECT_TRUE(xttest::PathExists(Dir.Path()));
}

TEST_F(FileActionsTest, FileSizeIsTheDirectoryEntrysSixtyFourBitSize) {
  const struct {
    const char* Name;
    uint64_t Size;
  } Cases[] = {{"empty.bin", 0}, {"small.bin", 1026}, {"four-gib.bin", 4294967296ull},
               {"beyond.bin", 5000000001ull}};
  for (const auto& C : Cases) {
    // The large ones are sparse: the length is set, nothing is written.
    const std::string Path = Dir.File(C.Name);
    HANDLE File = CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(File, INVALID_HANDLE_VALUE);
    LARGE_INTEGER End;
    End.QuadPart = static_cast<LONGLONG>(C.Size);
    ASSERT_TRUE(SetFilePointerEx(File, End, nullptr, FILE_BEGIN) && SetEndOfFile(File));
    CloseHandle(File);
    EXPECT_TRUE(Run(FileSize, {Path, "R"}));
    EXPECT_EQ(Wrote("R"), std::to_string(C.Size));
    DeleteFileA(Path.c_str());
  }
  // The entry is read, not the file: one held open unshared still answers.
  const std::string Held = Dir.File("held.bin");
  xttest::WriteFileBytes(Held, "12345");
  HANDLE Open = CreateFileA(Held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_TRUE(Run(FileSize, {Held, "R"}));
  EXPECT_EQ(Wrote("R"), "5");
  CloseHandle(Open);
}

TEST_F(FileActionsTest, TempFilePathDropsEveryDotOfTheExtension) {
  char Folder[MAX_PATH];
  GetTempPathA(MAX_PATH, Folder);
  const struct {
    const char* Extension;
    const char* Ending;
  } Cases[] = {{".txt", ".txt"}, {"tar.gz", ".targz"}, {"", ""},
               {".", ""},        {"  ", ""},           {" txt", ". txt"}};
  for (const auto& C : Cases) {
    ASSERT_TRUE(Run(TempFilePath, {C.Extension, "R"}));
    const std::string Path = Wrote("R");
    const std::string Prefix = Folder;
    ASSERT_EQ(Path.compare(0, Prefix.size(), Prefix), 0) << Path;
    const std::string Name = Path.substr(Prefix.size());
    ASSERT_GE(Name.size(), 38u) << Path;
    EXPECT_EQ(Name.front(), '{') << Path;
    EXPECT_EQ(Name[37], '}') << Path;
    EXPECT_EQ(Name.substr(38), C.Ending) << Path;
    EXPECT_FALSE(xttest::PathExists(Path));
  }
}

TEST_F(FileActionsTest, LongAndShortPathFormsTurnIntoEachOther) {
  const std::string Long = Dir.File("a rather long file name.text");
  xttest::WriteFileBytes(Long, "x");
  ASSERT_TRUE(Run(FileShortPath, {Long, "R"}));
  const std::string Short = Wrote("R");
  EXPECT_NE(Short, Long);
  EXPECT_EQ(Short.find(' '), std::string::npos) << Short;
  ASSERT_TRUE(Run(FileLongPath, {Short, "R"}));
  EXPECT_EQ(Wrote("R"), Long);
}

TEST_F(FileActionsTest, FileTypeNameIsEmptyForAMissingPath) {
  EXPECT_TRUE(Run(FileTypeName, {Dir.File("missing.nothing"), "R"}));
  EXPECT_EQ(Written(), (Writes{{"R", ""}}));
  EXPECT_TRUE(Run(FileTypeName, {Dir.Path(), "R"}));
  EXPECT_NE(Wrote("R"), "");
}

TEST_F(FileActionsTest, ParentDirDropsTheLastComponent) {
  char Current[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, Current);
  std::string Here = Current;
  if (Here.back() != '\\') Here += '\\';
  const std::string Drive = Here.substr(0, 3);
  const std::string Deep = "C:\\" + std::string(300, 'd');
  const struct {
    std::string Path, Parent;
  } Cases[] = {{"C:\\Data\\Report.txt", "C:\\Data\\"},
               {"C:\\Data\\Sub", "C:\\Data\\"},
               {"C:\\Data\\Sub\\", "C:\\Data\\"},
               {"C:\\", "C:\\"},
               {"", Drive},
               {"rel\\file.txt", Here + "rel\\"},
               // Beyond what the system makes whole from an 8-bit path.
               {Deep + "\\leaf", ""}};
  for (const auto& C : Cases) {
    EXPECT_TRUE(Run(ParentDir, {C.Path, "R"}));
    EXPECT_EQ(Written(), (Writes{{"R", C.Parent}})) << C.Path;
  }
}

TEST_F(FileActionsTest, DirIsEmptyCountsEveryEntryButDots) {
  const std::string Empty = Dir.File("empty"), Hidden = Dir.File("hidden");
  ASSERT_TRUE(CreateDirectoryA(Empty.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(Hidden.c_str(), nullptr));
  const std::string HiddenFile = Hidden + "\\h.txt";
  xttest::WriteFileBytes(HiddenFile, "h");
  SetFileAttributesA(HiddenFile.c_str(), FILE_ATTRIBUTE_HIDDEN);
  const std::string File = Dir.File("plain.txt");
  xttest::WriteFileBytes(File, "f");
  const struct {
    std::string Folder;
    const char* Answer;
  } Cases[] = {{Empty, "True"},           {Empty + "\\", "True"},  {Hidden, "False"},
               {Dir.File("none"), "False"}, {File, "False"},      {"C:\\", "False"}};
  for (const auto& C : Cases) {
    EXPECT_TRUE(Run(DirIsEmpty, {C.Folder, "R"}));
    EXPECT_EQ(Written(), (Writes{{"R", C.Answer}})) << C.Folder;
  }
}

}  // namespace
