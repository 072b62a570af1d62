// The drive rules called directly: the drive letter text, the drive-type
// words, and the reading of storage descriptors built here, short and
// hostile ones included.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "HostTest.h"
#include "LinkedHost.h"
#include "WineWindows.h"
#include "UDriveInformation.h"
#include "UDriveTypeActionExec.h"
#include "USystemDrivesActionExec.h"
#include "UUtilities.h"

namespace {

TEST(DriveLetter, OneCharacterLeftAfterBlanksColonsAndBackslashes) {
  const struct {
    const char* Text;
    char Letter;  // 0: a bad argument
  } Cases[] = {
      {"C", 'C'},      {"c:", 'c'},       {"C:\\", 'C'},   {"  C:  ", 'C'},
      {"\tC:\\\r\n", 'C'}, {"\\C", 'C'},  {"::C\\\\", 'C'}, {"7", '7'},
      {"C :", 0},      {"", 0},           {"CD", 0},       {"C:\\Windows", 0},
      {":", 0},        {":\\", 0},        {"   ", 0},
  };
  for (const auto& C : Cases) {
    char Letter = 0;
    const bool Read = xt::ReadDriveLetter(C.Text, Letter);
    EXPECT_EQ(Read, C.Letter != 0) << C.Text;
    if (Read) {
      EXPECT_EQ(Letter, C.Letter) << C.Text;
    }
  }
}

TEST(DriveTypeWords, BothWays) {
  const struct {
    uint8_t Code;
    const char* Word;
    uint8_t Back;
  } Cases[] = {
      {0, "DRIVE_UNKNOWN", 0},  {1, "DRIVE_NO_ROOT_DIR", 255}, {2, "DRIVE_REMOVABLE", 2},
      {3, "DRIVE_FIXED", 3},    {4, "DRIVE_REMOTE", 4},        {5, "DRIVE_CDROM", 5},
      {6, "DRIVE_RAMDISK", 6},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(xt::DriveTypeToName(C.Code), C.Word);
    EXPECT_EQ(xt::DriveTypeFromName(C.Word), C.Back) << C.Word;
  }
  for (const uint8_t Code : {7, 100, 255}) EXPECT_EQ(xt::DriveTypeToName(Code), "") << +Code;
  for (const char* Word : {"DRIVE_ALL", "drive_fixed", " DRIVE_FIXED", "DRIVE_FIXED ", ""})
    EXPECT_EQ(xt::DriveTypeFromName(Word), xt::kNoDriveType) << Word;
}

// A descriptor as a device returns it: the header fields, then texts at the
// offsets given.
std::vector<uint8_t> Descriptor(uint32_t Size, uint32_t Vendor, uint32_t Product,
                                uint32_t Serial, size_t Length) {
  std::vector<uint8_t> Bytes(Length, 0);
  const auto Put = [&Bytes](size_t At, uint32_t Value) {
    if (At + 4 <= Bytes.size()) std::memcpy(&Bytes[At], &Value, 4);
  };
  Put(0, 1);
  Put(xt::kDescriptorSizeField, Size);
  Put(xt::kVendorIdOffsetField, Vendor);
  Put(xt::kProductIdOffsetField, Product);
  Put(xt::kSerialNumberOffsetField, Serial);
  return Bytes;
}

void PutText(std::vector<uint8_t>& Bytes, size_t At, const std::string& Text) {
  std::memcpy(&Bytes[At], Text.data(), Text.size());
}

struct Texts {
  std::string Vendor, Product, Serial;
  bool operator==(const Texts&) const = default;
  friend std::ostream& operator<<(std::ostream& Out, const Texts& T) {
    return Out << '[' << T.Vendor << "|" << T.Product << "|" << T.Serial << ']';
  }
};

Texts Read(std::span<const uint8_t> Returned) {
  return {xt::DescriptorText(Returned, xt::kVendorIdOffsetField),
          xt::DescriptorText(Returned, xt::kProductIdOffsetField),
          xt::DescriptorText(Returned, xt::kSerialNumberOffsetField)};
}

TEST(StorageDescriptor, TextsAtTheirOffsetsUpToTheirZero) {
  auto Bytes = Descriptor(64, 40, 50, 0, 64);
  PutText(Bytes, 40, "ACME    ");
  PutText(Bytes, 50, "Disk 1");
  EXPECT_EQ(Read(Bytes), (Texts{"ACME    ", "Disk 1", ""}));
  // What Wine's fixed drives answer: 40 bytes, every offset 0.
  EXPECT_EQ(Read(Descriptor(40, 0, 0, 0, 40)), (Texts{}));
}

TEST(StorageDescriptor, NothingIsReadBeyondTheBytesReturned) {
  auto Bytes = Descriptor(64, 40, 50, 60, 64);
  PutText(Bytes, 40, "ACME");
  PutText(Bytes, 50, "Disk");
  PutText(Bytes, 60, "SN1");
  const struct {
    size_t Returned;
    Texts Expected;
  } Cases[] = {
      {64, {"ACME", "Disk", "SN1"}},
      {62, {"ACME", "Disk", "SN"}},  // the serial cut, without its zero
      {61, {"ACME", "Disk", "S"}},
      {60, {"ACME", "Disk", ""}},    // its offset is the end
      {45, {"ACME", "", ""}},
      {42, {"AC", "", ""}},
      {40, {"", "", ""}},
      {26, {"", "", ""}},            // the serial's offset field cut in two
      {14, {"", "", ""}},            // the vendor's offset field cut in two
      {0, {"", "", ""}},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Read(std::span(Bytes.data(), C.Returned)), C.Expected) << C.Returned;
  }
}

TEST(StorageDescriptor, HostileOffsetsGiveEmptyTexts) {
  for (const uint32_t Offset : {64u, 65u, 0x7FFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFCu}) {
    EXPECT_EQ(Read(Descriptor(64, Offset, Offset, Offset, 64)), (Texts{})) << Offset;
  }
}

// A text without a zero that ends where readable memory ends: reading one
// byte too far would fault.
TEST(StorageDescriptor, ATextRunningToTheEndStopsAtTheLastByte) {
  const xttest::TGuardedPage Guard;
  ASSERT_NE(Guard.End(), nullptr);
  auto* End = reinterpret_cast<uint8_t*>(Guard.End());
  const auto Bytes = Descriptor(48, 40, 0, 0, 48);
  uint8_t* Start = End - Bytes.size();
  std::memcpy(Start, Bytes.data(), Bytes.size());
  std::memcpy(Start + 40, "VENDORXY", 8);  // no zero after it
  EXPECT_EQ(xt::DescriptorText(std::span<const uint8_t>(Start, Bytes.size()),
                               xt::kVendorIdOffsetField),
            "VENDORXY");
  // A descriptor cut inside its own offset field, at the very end.
  EXPECT_EQ(xt::DescriptorText(std::span<const uint8_t>(End - 14, 14),
                               xt::kVendorIdOffsetField),
            "");
}

TEST(StorageDescriptor, BufferSizeForTheSecondQuery) {
  const struct {
    uint32_t Reported, Buffer;
  } Cases[] = {{0, 12}, {8, 12}, {12, 12}, {40, 40}, {1024, 1024},
               {xt::kMaxDescriptorSize + 1, xt::kMaxDescriptorSize},
               {0xFFFFFFFFu, xt::kMaxDescriptorSize}};
  for (const auto& C : Cases) EXPECT_EQ(xt::DescriptorBufferSize(C.Reported), C.Buffer) << C.Reported;
}

// The identification actions' work around the query, with queries that
// stand in for devices: Wine's disks report none of the three texts.
bool PaddedVendor(char, std::string& Text) {
  Text = " \t ACME  Disk \r\n ";
  return true;
}
bool NoText(char, std::string& Text) {
  Text.clear();
  return true;
}
bool Refused(char, std::string&) {
  SetLastError(ERROR_ACCESS_DENIED);
  return false;
}
char Asked = 0;
bool Noting(char Letter, std::string& Text) {
  Asked = Letter;
  Text = "x";
  return true;
}

class Identification : public xttest::LinkedHostTest {
 protected:
  // One identification, its writes recorded on their own.
  bool Identify(const char* Action, bool (*Query)(char, std::string&), const char* Letter) {
    Host.ClearRecords();
    return xt::RunDriveIdentification(Action, Query, Letter, "R");
  }
};

TEST_F(Identification, TheTextTrimmedIntoTheResult) {
  EXPECT_TRUE(Identify("xtDriveVendorId", PaddedVendor, "C"));
  EXPECT_EQ(Written(), (xttest::Writes{{"R", "ACME  Disk"}}));
  EXPECT_TRUE(Identify("xtDriveSerialNumber", NoText, "C"));
  EXPECT_EQ(Written(), (xttest::Writes{{"R", ""}}));
  EXPECT_TRUE(Identify("xtDriveProductId", Noting, " e:\\ "));
  EXPECT_EQ(Asked, 'e');
}

TEST_F(Identification, FailuresSayWhy) {
  EXPECT_FALSE(Identify("xtDriveVendorId", Refused, "C"));
  EXPECT_EQ(Written(), (xttest::Writes{{"LastError", xttest::SystemText(ERROR_ACCESS_DENIED)},
                                       {"R", "False"}}));
  Asked = 0;
  EXPECT_FALSE(Identify("xtDriveProductId", Noting, "C:\\D"));
  EXPECT_EQ(Asked, 0);
  EXPECT_EQ(Written(), (xttest::Writes{{"LastError", "Invalid \"xtDriveProductId\" action arguments"},
                                       {"R", "False"}}));
}

}  // namespace
