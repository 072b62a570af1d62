// The drive actions through tlExecAction, on Wine's drives: C: and Z: are
// fixed drives there, and most letters have no drive at all.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "HostTest.h"
#include "WineWindows.h"

namespace {

using xttest::HostTest;

constexpr int32_t kDriveType = 79, kDriveProductId = 80, kDriveVendorId = 81,
                  kDriveSerialNumber = 82, kSystemDrives = 85, kFileSystem = 89;

std::string Bad(const std::string& Action) { return "Invalid \"" + Action + "\" action arguments"; }

// A letter that names no drive here.
char FreeLetter() {
  const DWORD Drives = GetLogicalDrives();
  for (char Letter = 'Q'; Letter <= 'Y'; ++Letter)
    if (!(Drives & (1u << (Letter - 'A')))) return Letter;
  return 0;
}


TEST_F(HostTest, SystemDrivesListsEveryDriveInLetterOrder) {
  EXPECT_EQ(Exec(kSystemDrives, {"DRIVE_ALL", "D", "N"}), 1u);
  xttest::Writes Expected;
  const DWORD Drives = GetLogicalDrives();
  for (int I = 0; I < 26; ++I)
    if (Drives & (1u << I))
      Expected.emplace_back("D" + std::to_string(Expected.size()),
                            std::string{static_cast<char>('A' + I), ':', '\\'});
  ASSERT_FALSE(Expected.empty());
  // The count variable holds the last index, not the number of drives.
  Expected.emplace_back("N", std::to_string(Expected.size() - 1));
  EXPECT_EQ(Written(), Expected);
}

TEST_F(HostTest, SystemDrivesOfOneType) {
  EXPECT_EQ(Exec(kSystemDrives, {"DRIVE_FIXED", "D", "N"}), 1u);
  const auto W = Written();
  ASSERT_GE(W.size(), 3u);
  EXPECT_EQ(W[0], (std::pair<std::string, std::string>{"D0", "C:\\"}));
  EXPECT_EQ(W[W.size() - 2].second, "Z:\\");
  EXPECT_EQ(W.back(), (std::pair<std::string, std::string>{"N", std::to_string(W.size() - 2)}));
  for (size_t I = 0; I + 1 < W.size(); ++I) EXPECT_EQ(GetDriveTypeA(W[I].second.c_str()), 3u);
  // No drive of the type: nothing written at all, the count included.
  EXPECT_EQ(Exec(kSystemDrives, {"DRIVE_RAMDISK", "D", "N"}), 1u);
  EXPECT_TRUE(Written().empty());
}

TEST_F(HostTest, SystemDrivesKnowsOnlyTheExactWords) {
  for (const char* Word : {"drive_fixed", "DRIVE_NO_ROOT_DIR", " DRIVE_FIXED", "DRIVE_ALL ", ""}) {
    SCOPED_TRACE(Word);
    EXPECT_EQ(Exec(kSystemDrives, {Word, "D", "N"}), 0u);
    EXPECT_EQ(Written(), (xttest::Writes{{"LastError", Bad("xtSystemDrives")}}));
  }
}

TEST_F(HostTest, DriveTypeOfALetterText) {
  const std::string Free(1, FreeLetter());
  ASSERT_NE(Free[0], 0);
  const struct {
    std::string Text;
    const char* Word;
  } Cases[] = {{"c", "DRIVE_FIXED"},     {"C:", "DRIVE_FIXED"},  {"C:\\", "DRIVE_FIXED"},
               {"  C:  ", "DRIVE_FIXED"}, {"Z", "DRIVE_FIXED"},  {Free, "DRIVE_NO_ROOT_DIR"},
               {"?", "DRIVE_NO_ROOT_DIR"}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    EXPECT_EQ(Exec(kDriveType, {C.Text, "R"}), 1u);
    EXPECT_EQ(Written(), (xttest::Writes{{"R", C.Word}}));
  }
  for (const char* Text : {"", "CD", "C:\\Windows"}) {
    SCOPED_TRACE(Text);
    EXPECT_EQ(Exec(kDriveType, {Text, "R"}), 0u);
    EXPECT_EQ(Written(), (xttest::Writes{{"LastError", Bad("xtDriveType")}, {"R", "False"}}));
  }
}

struct Identification {
  int32_t Id;
  const char* Name;
};
const Identification kIdentifications[] = {{kDriveProductId, "xtDriveProductId"},
                                           {kDriveVendorId, "xtDriveVendorId"},
                                           {kDriveSerialNumber, "xtDriveSerialNumber"}};

TEST_F(HostTest, IdentificationOfAFixedDrive) {
  // Wine's disks report none of the three texts: empty, and no failure.
  for (const auto& Action : kIdentifications) {
    SCOPED_TRACE(Action.Name);
    EXPECT_EQ(Exec(Action.Id, {" c:\\ ", "R"}), 1u);
    EXPECT_EQ(Written(), (xttest::Writes{{"R", ""}}));
  }
}

TEST_F(HostTest, IdentificationFailures) {
  const std::string Free = std::string(1, FreeLetter()) + ":";
  for (const auto& Action : kIdentifications) {
    SCOPED_TRACE(Action.Name);
    EXPECT_EQ(Exec(Action.Id, {"CD", "R"}), 0u);
    EXPECT_EQ(Written(), (xttest::Writes{{"LastError", Bad(Action.Name)}, {"R", "False"}}));
    // No device to open: the system's reason.
    EXPECT_EQ(Exec(Action.Id, {Free, "R"}), 0u);
    EXPECT_EQ(Written(), (xttest::Writes{{"LastError", xttest::SystemText(ERROR_FILE_NOT_FOUND)},
                                         {"R", "False"}}));
  }
}

TEST_F(HostTest, FileSystemOfPathsOnDriveC) {
  for (const char* Path : {"C:", "C:\\", "c:\\windows", "C:\\windows\\system32\\kernel32.dll"}) {
    SCOPED_TRACE(Path);
    EXPECT_EQ(Exec(kFileSystem, {Path, "R"}), 1u);
    EXPECT_EQ(Written(), (xttest::Writes{{"R", "NTFS"}}));
  }
}

TEST_F(HostTest, FileSystemFailuresCarryTheAutomationError) {
  const std::string Free = std::string(1, FreeLetter()) + ":\\";
  for (const std::string& Path : {std::string("relative\\path"), std::string(), Free}) {
    SCOPED_TRACE(Path);
    EXPECT_EQ(Exec(kFileSystem, {Path, "R"}), 0u);
    const auto W = Written();
    ASSERT_EQ(W.size(), 2u);
    EXPECT_EQ(W[0].first, "LastError");
    EXPECT_NE(W[0].second, "");
    EXPECT_EQ(W[1], (std::pair<std::string, std::string>{"R", "False"}));
  }
  // Wine's object describes none of these errors; a relative path names
  // no drive, so GetDrive is called with an empty name and rejects it.
  EXPECT_EQ(Exec(kFileSystem, {"relative\\path", "R"}), 0u);
  EXPECT_EQ(Wrote("LastError"), xttest::SystemText(static_cast<DWORD>(E_INVALIDARG)));
  // A letter without a drive: "device unavailable", which has no system
  // text, so its code stands in.
  EXPECT_EQ(Exec(kFileSystem, {Free, "R"}), 0u);
  EXPECT_EQ(Wrote("LastError"), "Error 0x800A0044");
}

// The host initialises COM on its thread; on a thread where nobody has,
// the automation object cannot be created, and the action says so.
TEST_F(HostTest, FileSystemOnAThreadWithoutCom) {
  uint32_t Answer = 9;
  xttest::RunOnNewThread([&] { Answer = Exec(kFileSystem, {"C:\\", "R"}); });
  EXPECT_EQ(Answer, 0u);
  // Wine has no text for CO_E_NOTINITIALIZED.
  EXPECT_EQ(Written(), (xttest::Writes{{"LastError", "Error 0x800401F0"}, {"R", "False"}}));
}

}  // namespace
