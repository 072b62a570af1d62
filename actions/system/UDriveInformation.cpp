// The storage property query on a drive's device, and the descriptor it
// answers with. The device decides how many bytes it returns and what the
// offsets in them say, so every offset is checked against what came back.
#include "UDriveInformation.h"

#include <windows.h>
#include <winioctl.h>

#include <algorithm>
#include <vector>

#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

namespace {

// STORAGE_PROPERTY_QUERY: StorageDeviceProperty, PropertyStandardQuery,
// no additional parameters; all zero.
constexpr DWORD kQuerySize = 12;

// One IOCTL_STORAGE_QUERY_PROPERTY into Buffer, whose first bytes carry the
// query; the answer is the number of bytes returned, or false.
bool QueryDevice(HANDLE Device, std::vector<uint8_t>& Buffer, DWORD& Returned) {
  std::fill(Buffer.begin(), Buffer.end(), uint8_t{0});
  Returned = 0;
  if (!DeviceIoControl(Device, IOCTL_STORAGE_QUERY_PROPERTY, Buffer.data(), kQuerySize,
                       Buffer.data(), static_cast<DWORD>(Buffer.size()), &Returned, nullptr))
    return false;
  Returned = std::min<DWORD>(Returned, static_cast<DWORD>(Buffer.size()));
  return true;
}

}  // namespace

uint32_t DescriptorField(std::span<const uint8_t> Returned, size_t Field) {
  if (Field > Returned.size() || Returned.size() - Field < 4) return 0;
  return static_cast<uint32_t>(Returned[Field]) | static_cast<uint32_t>(Returned[Field + 1]) << 8 |
         static_cast<uint32_t>(Returned[Field + 2]) << 16 |
         static_cast<uint32_t>(Returned[Field + 3]) << 24;
}

std::string DescriptorText(std::span<const uint8_t> Returned, size_t OffsetField) {
  const uint32_t Offset = DescriptorField(Returned, OffsetField);
  if (Offset == 0 || Offset >= Returned.size()) return {};
  const auto Start = Returned.begin() + Offset;
  const auto End = std::find(Start, Returned.end(), uint8_t{0});
  return std::string(Start, End);
}

uint32_t DescriptorBufferSize(uint32_t ReportedSize) {
  return std::clamp<uint32_t>(ReportedSize, kQuerySize, kMaxDescriptorSize);
}

bool GetDriveInformation(char Letter, std::string& Vendor, std::string& Product,
                         std::string& Serial) {
  const std::string DevicePath = std::string("\\\\.\\") + Letter + ':';
  const THandle Device(CreateFileA(DevicePath.c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!Device) return false;
  std::vector<uint8_t> Buffer(kQuerySize);
  DWORD Returned = 0;
  if (!QueryDevice(Device.Get(), Buffer, Returned)) return false;
  const uint32_t Size = DescriptorField(std::span(Buffer.data(), Returned), kDescriptorSizeField);
  Buffer.assign(DescriptorBufferSize(Size), 0);
  if (!QueryDevice(Device.Get(), Buffer, Returned)) return false;
  const std::span<const uint8_t> Descriptor(Buffer.data(), Returned);
  Vendor = DescriptorText(Descriptor, kVendorIdOffsetField);
  Product = DescriptorText(Descriptor, kProductIdOffsetField);
  Serial = DescriptorText(Descriptor, kSerialNumberOffsetField);
  return true;
}

bool GetDriveVendorId(char Letter, std::string& Text) {
  std::string Product, Serial;
  return GetDriveInformation(Letter, Text, Product, Serial);
}

bool GetDriveProductId(char Letter, std::string& Text) {
  std::string Vendor, Serial;
  return GetDriveInformation(Letter, Vendor, Text, Serial);
}

bool GetDriveSerialNumber(char Letter, std::string& Text) {
  std::string Vendor, Product;
  return GetDriveInformation(Letter, Vendor, Product, Text);
}

bool RunDriveIdentification(const char* ActionName, bool (*Query)(char, std::string&),
                            PChar LetterText, PChar ResultVar) {
  char Letter = 0;
  if (!ReadDriveLetter(LetterText, Letter)) return ReportInvalidArguments(ActionName, ResultVar);
  std::string Text;
  if (!Query(Letter, Text)) return ReportFailure(ResultVar, LastSystemErrorText());
  SetHostVariable(ResultVar, std::string(TrimBlanks(Text)));
  return true;
}

}  // namespace xt
