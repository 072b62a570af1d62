// The path rules in the double-byte code page 932: the second byte of a
// character may be 0x5C, the backslash's code, and is never taken for one.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "UKillProgramActionExec.h"
#include "UUtilities.h"

namespace {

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

}  // namespace
