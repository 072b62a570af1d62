// The path rules in the double-byte code page 932, directly and through the
// shortcut actions: the second byte of a character may be 0x5C, the
// backslash's code, and is never taken for one.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "HostTest.h"
#include "UKillProgramActionExec.h"
#include "UUtilities.h"

namespace {

using xttest::HostTest;

// "ソ" (0x83 0x5C) and "表" (0x95 0x5C) end in the backslash's code.
const std::string So = "\x83\x5C", Hyo = "\x95\x5C";

TEST(PathParts932, TrailBytesAreNoDelimiters) {
  ASSERT_EQ(GetACP(), 932u);
  EXPECT_EQ(xt::FolderPartOf("C:\\" + So), "C:\\");
  EXPECT_EQ(xt::NamePartOf("C:\\" + So), So);
  EXPECT_EQ(xt::FolderPartOf("C:\\" + Hyo + "\\run.exe"), "C:\\" + Hyo);
  // A backslash after a character that ends in 0x5C stands after no
  // delimiter, so it is dropped.
  EXPECT_EQ(xt::FolderPartOf("C:\\" + So + "\\x"), "C:\\" + So);
  EXPECT_EQ(xt::LastPathDelimiter(Hyo), std::string::npos);
  EXPECT_TRUE(xt::ProcessNameMatches("C:\\" + Hyo + ".exe", Hyo + ".EXE"));
}

// A double-byte character is two bytes even when its second one is 0x5C:
// no drive letter, whatever follows it.
TEST(DriveLetter932, ADoubleByteCharacterIsNoLetter) {
  char Letter = 0;
  for (const std::string& Text : {So, Hyo + ":", " " + Hyo + ":\\ ", "C" + So}) {
    EXPECT_FALSE(xt::ReadDriveLetter(Text, Letter)) << Text;
  }
  EXPECT_TRUE(xt::ReadDriveLetter("\\C:", Letter));
  EXPECT_EQ(Letter, 'C');
}

TEST_F(HostTest, DriveTypeOfADoubleByteCharacterIsABadArgument) {
  EXPECT_EQ(Exec(79, {Hyo + ":\\", "R"}), 0u);
  EXPECT_EQ(Written(), (xttest::Writes{{"LastError", "Invalid \"xtDriveType\" action arguments"},
                                       {"R", "False"}}));
}

// Through the action: a folder whose name ends in such a character gets its
// backslash before the link's name, and a target inside it starts there.
TEST_F(HostTest, ShortcutInAFolderEndingInATrailByte) {
  xttest::TempDir Dir;
  const std::string Folder = Dir.File(So);
  ASSERT_TRUE(CreateDirectoryA(Folder.c_str(), nullptr));
  const std::string Target = Folder + "\\run.exe";
  xttest::WriteFileBytes(Target, "MZ");
  EXPECT_EQ(Exec(65, {Folder, Target, "", "Tool", "", "R"}), 1u);
  EXPECT_EQ(Wrote("R"), "True");
  const std::string Link = Folder + "\\Tool.lnk";
  ASSERT_TRUE(xttest::PathExists(Link));
  EXPECT_EQ(Exec(66, {Link, "S"}), 1u);
  EXPECT_EQ(Wrote("S0"), Target);
  EXPECT_EQ(Wrote("S2"), Folder);
}

}  // namespace
