// The network actions 97 to 103 through tlExecAction in the stand-in host:
// URL coding, Base64 of texts and files, and the ping of 127.0.0.1.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HostTest.h"
#include "ReferenceBase64.h"
#include "WineWindows.h"

namespace {

using nettest::RandomBytes;
using nettest::ReferenceBase64;
using xttest::HostTest;
using xttest::SystemText;
using xttest::TempDir;
using xttest::Writes;

constexpr int32_t kIsHostAlive = 97, kUrlEncode = 98, kUrlDecode = 99,
                  kEncodeStr = 100, kDecodeStr = 101, kEncodeFile = 102,
                  kDecodeFile = 103;

// A relative Path is resolved against the current directory, so this must be called while the
// directory the action ran in is still current.
std::string FullPath(const std::string& Path) {
  char Buffer[MAX_PATH];
  const DWORD Length = GetFullPathNameA(Path.c_str(), MAX_PATH, Buffer, nullptr);
  return std::string(Buffer, Length);
}

struct Case {
  std::string In, Want;
};

class NetTest : public HostTest {
 protected:
  // Each case answers true and writes only the result variable.
  void CheckAll(int32_t Id, const std::vector<Case>& Cases) {
    for (const Case& C : Cases) {
      EXPECT_EQ(Exec(Id, {C.In, "Out"}), 1u) << Id << " \"" << C.In << "\"";
      // Comparing the whole list of writes also proves that no LastError was set. EXPECT lets the
      // remaining cases run after a failure.
      EXPECT_EQ(Written(), (Writes{{"Out", C.Want}})) << Id << " \"" << C.In << "\"";
    }
  }
  // Encodes the file, checks the text against the reference, decodes it
  // into another file and checks that it holds the same bytes.
  void RoundTrip(const std::string& Path, const std::string& Bytes,
                 const std::string& Copy) {
    ASSERT_EQ(Exec(kEncodeFile, {Path, "Text"}), 1u) << Bytes.size();
    ASSERT_EQ(Host.Writes.size(), 1u);
    ASSERT_EQ(Host.Writes[0].Name, "Text");
    // Copied out because the decoding below reports its own writes, where "Done" must stand alone.
    const std::string Text = Host.Writes[0].Value;
    // Comparing inside ASSERT_TRUE keeps a failure message to the size; ASSERT_EQ would print both
    // texts, which can be tens of megabytes long.
    ASSERT_TRUE(Text == ReferenceBase64(Bytes)) << "encoding of " << Bytes.size() << " bytes";
    ASSERT_EQ(Exec(kDecodeFile, {Text, Copy, "Done"}), 1u) << Bytes.size();
    EXPECT_EQ(Written(), (Writes{{"Done", "True"}}));
    ASSERT_TRUE(xttest::ReadFileBytes(Copy) == Bytes) << "decoding of " << Bytes.size() << " bytes";
  }
};

TEST_F(NetTest, UrlEncodeKeepsOnlyLettersDigitsAndThreeMarks) {
  // The marks kept are '-', '.' and '_'. Any other byte becomes '%' and two upper-case hex digits,
  // so a space gives "%20" rather than '+', and '~' is escaped as well.
  CheckAll(kUrlEncode, {{"", ""},
                        {"AZaz09-._", "AZaz09-._"},
                        {" ", "%20"},
                        {"~", "%7E"},
                        {"+", "%2B"},
                        {"\xFF", "%FF"},
                        {"a b&c=d/\xE9", "a%20b%26c%3Dd%2F%E9"},
                        {"\x01\x7F%", "%01%7F%25"}});
}

TEST_F(NetTest, UrlDecodeTakesOneOrTwoDigitsAndEmptiesOnAMalformedEscape) {
  // A single digit is accepted only where the text ends: "ab%4" gives byte 4, but "%4g" is
  // malformed. One bad escape empties the whole result, even after good ones, as in "%41%". A '+'
  // stays a '+', and a sign or blank is no digit.
  CheckAll(kUrlDecode, {{"", ""},
                        {"%20", " "},
                        {"%4a%4B", "JK"},
                        {"a+b", "a+b"},
                        {"ab%4", "ab\x04"},
                        {"x%41y%7e", "xAy~"},
                        {"a%00b", "a"},  // a decoded zero byte ends the text
                        {"abc%", ""},
                        {"%zz", ""},
                        {"%4g", ""},
                        {"%+1", ""},
                        {"%-1", ""},
                        {"% 1", ""},
                        {"%41%", ""},
                        {"%%41", ""}});
}

TEST_F(NetTest, Base64OfTexts) {
  // The bytes FF FE FD fill one group, "//79", and the single 80 left over gives "gA==", so the
  // bytes count as unsigned.
  CheckAll(kEncodeStr, {{"", ""},
                        {"f", "Zg=="},
                        {"fo", "Zm8="},
                        {"foo", "Zm9v"},
                        {"foobar", "Zm9vYmFy"},
                        {"\xFF\xFE\xFD\x80", "//79gA=="},
                        {std::string(100, 'x'), ReferenceBase64(std::string(100, 'x'))}});
  Exec(kEncodeStr, {std::string(100, 'x'), "Out"});
  // 100 bytes make 34 groups of three, the last one padded, and 34 * 4 = 136 characters: no line
  // breaks are put in.
  EXPECT_EQ(Wrote("Out").size(), 136u);
}

TEST_F(NetTest, Base64DecodingRejectsNoText) {
  // Characters outside the alphabet are skipped. An incomplete last group counts only when '='
  // closes it: "Zm8=" gives "fo", but the "YmE" in "Zm9vYmE" is dropped. "Zm=9" has 12 bits before
  // the '=', enough for one byte; "Z===" has 6, enough for none.
  CheckAll(kDecodeStr, {{"", ""},
                        {"Zm9vYmFy", "foobar"},
                        {"Zm9vY", "foo"},  // a last group of fewer than four is dropped
                        {"Zm9vYmE", "foo"},
                        {"Zg==", "f"},
                        {"Zm8=", "fo"},
                        {"YQBi", "a"},  // a decoded zero byte ends the text
                        {"Zm9v\r\nYmFy", "foobar"},
                        {" Zm 9v!", "foo"},
                        {"Zg==Zm9v", "f"},  // "=" ends the data
                        {"Zm=9", "f"},
                        {"Z===", ""},
                        {"====", ""},
                        {"!@#$%^&*", ""}});
}

TEST_F(NetTest, FilesOfEveryLengthUpTo300RoundTrip) {
  TempDir Dir;
  // The range covers the empty file and each remainder of a division by three, thus all forms of
  // padding. The seed changes with the size, so the files differ in content too.
  for (size_t Size = 0; Size <= 300; ++Size) {
    const std::string Bytes = RandomBytes(Size, static_cast<uint32_t>(Size) + 1);
    const std::string Path = Dir.File("f" + std::to_string(Size));
    xttest::WriteFileBytes(Path, Bytes);
    RoundTrip(Path, Bytes, Dir.File("copy"));
    // A failed ASSERT in RoundTrip leaves only that function; without this check the loop would go
    // on through the remaining sizes.
    if (HasFatalFailure()) return;
  }
}

TEST_F(NetTest, A64MiBFileRoundTrips) {
  TempDir Dir;
  // The extra byte makes 67108865, which leaves 2 when divided by three, so the long text also
  // ends in a padded group.
  const std::string Bytes = RandomBytes((64u << 20) + 1, 64);
  xttest::WriteFileBytes(Dir.File("big"), Bytes);
  RoundTrip(Dir.File("big"), Bytes, Dir.File("big.copy"));
}

TEST_F(NetTest, EncodingAFileThatIsMissingHeldOrTooLargeFails) {
  TempDir Dir;
  // A name that does not exist, a directory and an empty name must all give the same message.
  for (const std::string& Missing : {Dir.File("none"), Dir.Path(), std::string()}) {
    EXPECT_EQ(Exec(kEncodeFile, {Missing, "Text"}), 0u);
    EXPECT_EQ(Written(), (Writes{{"LastError", "The file \"" + Missing + "\" not exists"},
                                 {"Text", "False"}}));
  }

  // Held open by another handle: the file opens with no sharing. The
  // message names the full path of a relative one.
  xttest::WriteFileBytes(Dir.File("held.bin"), "abc");
  char Previous[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, Previous);
  // The current directory belongs to the whole process, so it is put back further down. It must
  // not stay inside Dir either, as Windows does not remove a directory that is some process's
  // current one.
  ASSERT_TRUE(SetCurrentDirectoryA(Dir.Path().c_str()));
  {
    // This handle lets others read, so the clash comes from the action asking for no sharing while
    // a reader is open.
    const HANDLE Held = CreateFileA("held.bin", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(Held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Exec(kEncodeFile, {"held.bin", "Text"}), 0u);
    CloseHandle(Held);
  }
  // Checked before the directory is put back, since FullPath would otherwise expand "held.bin" to
  // another place.
  EXPECT_EQ(Written(), (Writes{{"LastError", "Cannot open file \"" + FullPath("held.bin") +
                                                 "\". " + SystemText(ERROR_SHARING_VIOLATION)},
                               {"Text", "False"}}));
  SetCurrentDirectoryA(Previous);
  // With the handle closed the same file encodes, which shows that the handle alone was in the
  // way.
  EXPECT_EQ(Exec(kEncodeFile, {Dir.File("held.bin"), "Text"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"Text", "YWJj"}}));

  // 1.5 GiB (sparse) would need a text of 2 GiB: more than this process holds.
  const std::string Huge = Dir.File("huge");
  {
    const HANDLE File = CreateFileA(Huge.c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(File, INVALID_HANDLE_VALUE);
    LARGE_INTEGER At;
    // 3 << 29 is 1610612736 bytes; a third of that times four gives 2147483648 characters, exactly
    // 2 GiB.
    At.QuadPart = 3LL << 29;
    EXPECT_TRUE(SetFilePointerEx(File, At, nullptr, FILE_BEGIN));
    // Sets the length at the pointer moved just before, so the file gets its size without any data
    // being written by the test.
    EXPECT_TRUE(SetEndOfFile(File));
    // Must be closed before the action runs, or the open would fail on sharing and the size would
    // not be reached.
    CloseHandle(File);
  }
  EXPECT_EQ(Exec(kEncodeFile, {Huge, "Text"}), 0u);
  EXPECT_EQ(Written(), (Writes{{"LastError", "The file \"" + Huge +
                                                 "\" is too large to encode as one text"},
                               {"Text", "False"}}));
}

TEST_F(NetTest, DecodingIntoAFileReplacesItOrReportsWhyNot) {
  TempDir Dir;
  const std::string Path = Dir.File("out.bin");
  xttest::WriteFileBytes(Path, "old content");
  // An empty text is valid and leaves an empty file, so the old content must be cut off and not
  // merely overwritten from the start.
  EXPECT_EQ(Exec(kDecodeFile, {"", Path, "Done"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"Done", "True"}}));
  EXPECT_TRUE(xttest::PathExists(Path));
  EXPECT_EQ(xttest::ReadFileBytes(Path), "");

  // "AGE=" stands for the bytes 00 61. In a file the zero byte is kept and does not end the data,
  // unlike in a variable; what follows the '=' is ignored.
  EXPECT_EQ(Exec(kDecodeFile, {"AGE=\r\nignored", Path, "Done"}), 1u);
  EXPECT_EQ(xttest::ReadFileBytes(Path), std::string("\0a", 2));

  // The target is created with no sharing: a file another handle holds, even
  // one that shares everything, is left as it was. The message names the
  // full path of a relative one.
  xttest::WriteFileBytes(Dir.File("held.bin"), "kept");
  char Previous[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, Previous);
  ASSERT_TRUE(SetCurrentDirectoryA(Dir.Path().c_str()));
  {
    const HANDLE Held = CreateFileA("held.bin", GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(Held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Exec(kDecodeFile, {"Zm9v", "held.bin", "Done"}), 0u);
    CloseHandle(Held);
  }
  EXPECT_EQ(Written(), (Writes{{"LastError", "Cannot create file \"" + FullPath("held.bin") +
                                                 "\". " + SystemText(ERROR_SHARING_VIOLATION)},
                               {"Done", "False"}}));
  SetCurrentDirectoryA(Previous);
  // The old bytes are still there, so the failed attempt did not empty the file first.
  EXPECT_EQ(xttest::ReadFileBytes(Dir.File("held.bin")), "kept");

  // The parent folder is missing and is not created by the action; the system's path error is
  // reported instead.
  const std::string Nowhere = Dir.File("no folder\\out.bin");
  EXPECT_EQ(Exec(kDecodeFile, {"Zm9v", Nowhere, "Done"}), 0u);
  EXPECT_EQ(Written(), (Writes{{"LastError", "Cannot create file \"" + Nowhere + "\". " +
                                                 SystemText(ERROR_PATH_NOT_FOUND)},
                               {"Done", "False"}}));
}

// Only 127.0.0.1 is pinged, and names under .invalid that resolve nowhere.
TEST_F(NetTest, PingOfLoopbackAnswersTheRoundTripTime) {
  // "$3E8" is 1000 in hexadecimal, and leading blanks are accepted.
  for (const char* Timeout : {"1000", "$3E8", "  2000"}) {
    EXPECT_EQ(Exec(kIsHostAlive, {"127.0.0.1", Timeout, "Ms"}), 1u) << Timeout;
    // An ASSERT, because the next lines index the first write; a failed ping would add LastError
    // and make two.
    ASSERT_EQ(Host.Writes.size(), 1u) << Timeout << ": " << Wrote("LastError");
    EXPECT_EQ(Host.Writes[0].Name, "Ms");
    const std::string Ms = Host.Writes[0].Value;
    // The time itself varies, so only its form is checked: one or more digits, with "0" allowed.
    EXPECT_TRUE(!Ms.empty() && Ms.find_first_not_of("0123456789") == std::string::npos)
        << Ms;
  }
}

TEST_F(NetTest, PingReportsBadTimeoutsAndUnknownHosts) {
  for (const char* Timeout : {"", "abc", "1000 ", "1e3", "-1", "-2147483648"}) {
    EXPECT_EQ(Exec(kIsHostAlive, {"127.0.0.1", Timeout, "Ms"}), 0u) << Timeout;
    // Bad arguments write LastError alone and leave "Ms" untouched, so a script sees the old value
    // of the variable.
    EXPECT_EQ(Written(), (Writes{{"LastError", "Invalid \"xtIsHostAlive\" action arguments"}}))
        << Timeout;
  }
  // An unknown host is an answer and not a failure: the action returns 1 and sets "Ms" to "False",
  // with the reason in LastError.
  EXPECT_EQ(Exec(kIsHostAlive, {"nowhere.invalid", "1000", "Ms"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"LastError", "Unknow \"nowhere.invalid\" host"}, {"Ms", "False"}}));
}

}  // namespace
