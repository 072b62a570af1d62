// What a drive's storage device says about itself: vendor, product and
// serial texts, read with the storage property query.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "UTypes.h"

namespace xt {

// The byte positions of the descriptor's fields the query reads.
constexpr size_t kDescriptorSizeField = 4;
constexpr size_t kVendorIdOffsetField = 12;
constexpr size_t kProductIdOffsetField = 16;
constexpr size_t kSerialNumberOffsetField = 24;
// The largest descriptor asked for: far beyond what a device reports.
constexpr uint32_t kMaxDescriptorSize = 64 * 1024;

// The 32-bit little-endian value at Field of the bytes the device returned;
// 0 when the field does not lie wholly inside them.
uint32_t DescriptorField(std::span<const uint8_t> Returned, size_t Field);
// The text an offset field points to: from the offset to the first zero
// byte, never past the returned bytes. An offset of 0, one not below the
// returned size, or a field outside the returned bytes gives the empty text.
std::string DescriptorText(std::span<const uint8_t> Returned, size_t OffsetField);
// The buffer size for the second query from the Size the first one gave:
// at least 12 bytes, at most kMaxDescriptorSize.
uint32_t DescriptorBufferSize(uint32_t ReportedSize);

// Queries the device of drive Letter (\\.\X:). True when both queries
// succeeded; then all three texts are set. After a false answer the thread's
// last error tells why.
bool GetDriveInformation(char Letter, std::string& Vendor, std::string& Product,
                         std::string& Serial);
bool GetDriveVendorId(char Letter, std::string& Text);
bool GetDriveProductId(char Letter, std::string& Text);
bool GetDriveSerialNumber(char Letter, std::string& Text);

// The work of the three identification actions, which differ only in their
// name and the one text they ask for: the drive letter rule, the query, the
// text trimmed into the result variable.
bool RunDriveIdentification(const char* ActionName, bool (*Query)(char, std::string&),
                            PChar LetterText, PChar ResultVar);

}  // namespace xt
