// The stand-in host's set-variable: the text it stores is the text handed
// over, whatever the room the variable had, and it reads nothing past the
// text's zero byte.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "HostTest.h"
#include "TomeHost.h"

namespace {

std::string Pattern(size_t Size, size_t Seed) {
  std::string Text(Size, 'x');
  for (size_t I = 0; I < Size; ++I) Text[I] = static_cast<char>('a' + (I * 7 + Seed) % 26);
  return Text;
}

// Texts longer and shorter than the room the variable has by then, one that
// fills it exactly, and ones across the host's 64 KiB pieces, each at
// another alignment.
TEST(HostStore, OverwritingKeepsExactlyTheNewText) {
  xthost::TomeHost Host;
  const size_t Sizes[] = {0, 1, 15, 16, 17, 70000, 10, 131072, 131072, 65536, 65535, 5, 0, 200000};
  std::string Room(200000 + 32, '\0');
  size_t Step = 0;
  for (const size_t Size : Sizes) {
    const std::string Want = Pattern(Size, Step);
    char* const At = Room.data() + Step % 16;
    std::memcpy(At, Want.c_str(), Size + 1);
    xthost::TomeHost::SetVarCallback(Step % 2 ? "Text" : "TEXT", At);
    ASSERT_EQ(Host.Value("text"), Want) << Size;
    ASSERT_EQ(Host.Writes.back().Value, Want) << Size;
    ++Step;
  }
  EXPECT_EQ(Host.Variables().size(), 1u);
}

// Texts whose zero byte is the last byte before a page nobody may read, at
// every alignment, stored into a new variable and into one with room.
TEST(HostStore, ReadsNothingPastTheZeroByte) {
  const xttest::TGuardedPage Guard;
  ASSERT_NE(Guard.End(), nullptr);
  xthost::TomeHost Host;
  const std::string Roomy(8192, 'r');
  for (size_t Size = 0; Size < 4096; Size += Size < 200 || Size > 3900 ? 1 : 61) {
    char* const Text = Guard.End() - 1 - Size;
    std::memset(Text, 'q', Size);
    Text[Size] = '\0';
    Host.ClearAll();
    xthost::TomeHost::SetVarCallback("Edge", Text);
    ASSERT_EQ(Host.Value("Edge"), std::string(Size, 'q')) << Size;
    xthost::TomeHost::SetVarCallback("Edge", Roomy.c_str());
    xthost::TomeHost::SetVarCallback("Edge", Text);
    ASSERT_EQ(Host.Value("Edge"), std::string(Size, 'q')) << Size;
  }
}

}  // namespace
