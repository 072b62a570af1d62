// The file dialogs' path and filter rules in the double-byte code page 932,
// where the second byte of a character may be 0x5C (the backslash's code) or
// 0x7C (the code of "|") and is never taken for one.
#include <windows.h>
#include <dlgs.h>

#include <gtest/gtest.h>

#include <string>

#include "DialogDriver.h"
#include "HostTest.h"
#include "UFileDialogs.h"

namespace {

using namespace std::string_literals;
using xttest::Writes;

// "表" (0x95 0x5C) ends in the backslash's code, "ポ" (0x83 0x7C) in that of "|".
const std::string Hyo = "\x95\x5C", Po = "\x83\x7C";

TEST(FileDialogRules932, TrailBytesAreNoDelimiters) {
  ASSERT_EQ(GetACP(), 932u);
  const struct {
    std::string Folder, Start;
  } Folders[] = {
      {"C:\\" + Hyo, "C:\\" + Hyo},
      {"C:\\" + Hyo + "\\", "C:\\" + Hyo},
      {Hyo, Hyo},
  };
  for (const auto& C : Folders) EXPECT_EQ(xt::FileDialogStartFolder(C.Folder), C.Start) << C.Folder;

  EXPECT_EQ(xt::FileDialogFilter(Po + "|*.txt|All|*.*"), Po + "\0*.txt\0All\0*.*\0\0"s);

  const std::string Buffer = "C:\\" + Hyo + "\0a.txt\0b.txt\0\0"s;
  xt::TArrayStrings Files;
  ASSERT_TRUE(xt::SelectedFiles(Buffer.data(), Buffer.size(), true, 6, Files));
  EXPECT_EQ(Files, (xt::TArrayStrings{"C:\\" + Hyo + "\\a.txt", "C:\\" + Hyo + "\\b.txt"}));
}

// Through the action, on the real dialog: started in a folder whose name ends
// in 0x5C, given with a trailing backslash, two files chosen there.
class FileDialog932Test : public xttest::HostTest {};

TEST_F(FileDialog932Test, ChosenFilesInAFolderEndingInTheBackslashCode) {
  xttest::TempDir Dir;
  const std::string Folder = Dir.File(Hyo);
  ASSERT_TRUE(CreateDirectoryA(Folder.c_str(), nullptr));
  xttest::WriteFileBytes(Folder + "\\a.txt", "a");
  xttest::WriteFileBytes(Folder + "\\b.txt", "b");
  xttest::DialogDriver Driver([](HWND Dialog) {
    xttest::Type(Dialog, cmb13, "\"a.txt\" \"b.txt\"", 0);
    xttest::Press(Dialog, IDOK);
  });
  EXPECT_TRUE(Run(46, {"", "", "", "", Folder + "\\", "", "ofAllowMultiSelect", "R"}));
  EXPECT_TRUE(Driver.Done()) << Driver.Problem();
  EXPECT_EQ(Written(), (Writes{{"R0", Folder + "\\a.txt"}, {"R1", Folder + "\\b.txt"}}));
}

}  // namespace
