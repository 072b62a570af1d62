// The wipe watched pass by pass: the linked code is run with a hook that
// reads the file back through the wipe's own handle after every flushed pass.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostTest.h"
#include "UActions.h"
#include "UUtilities.h"

namespace {

using xt::WipeBlockSize;

struct PassLog {
  std::vector<std::string> Contents;
};

void ReadBack(void* Context, void* File, uint32_t Pass) {
  auto& Log = *static_cast<PassLog*>(Context);
  EXPECT_EQ(Pass, Log.Contents.size());
  LARGE_INTEGER Size{};
  GetFileSizeEx(File, &Size);
  std::string Bytes(static_cast<size_t>(Size.QuadPart), '\0');
  SetFilePointerEx(File, LARGE_INTEGER{}, nullptr, FILE_BEGIN);
  DWORD Read = 0;
  if (!Bytes.empty()) ReadFile(File, Bytes.data(), static_cast<DWORD>(Bytes.size()), &Read, nullptr);
  Bytes.resize(Read);
  Log.Contents.push_back(Bytes);
}

class WipeTest : public testing::Test {
 protected:
  void SetUp() override { xt::SetWipePassHook(ReadBack, &Log); }
  void TearDown() override { xt::SetWipePassHook(nullptr, nullptr); }
  PassLog Log;
  xttest::TempDir Dir;
};

// The pass count text: a byte, 1 for a text that is no number.
TEST_F(WipeTest, PassCountTextGivesThreeOverwritesPerCycle) {
  const struct {
    const char* Passes;
    size_t Overwrites;
  } Cases[] = {{"0", 3}, {"", 6}, {"x", 6}, {"1", 6}, {"256", 3},
               {"257", 6}, {"2", 9}, {" $2", 9}, {"-1", 768}};
  for (const auto& C : Cases) {
    Log.Contents.clear();
    const std::string File = Dir.File("wiped.bin");
    xttest::WriteFileBytes(File, "secret");
    EXPECT_TRUE(xt::WipeFileActionExec(File.c_str(), C.Passes, "R")) << C.Passes;
    EXPECT_EQ(Log.Contents.size(), C.Overwrites) << C.Passes;
    EXPECT_FALSE(xttest::PathExists(File)) << C.Passes;
  }
}

// Each pass lays one block over the whole file from offset 0, the last copy
// cut short; the size never changes; every pass has a block of its own.
TEST_F(WipeTest, EveryPassRepeatsANewBlockOverTheWholeFile) {
  for (const size_t Size : {size_t(0), size_t(1), size_t(1025), size_t(1026), size_t(3000)}) {
    Log.Contents.clear();
    const std::string File = Dir.File("sized.bin");
    xttest::WriteFileBytes(File, std::string(Size, '\x5A'));
    ASSERT_EQ(xt::WipeFile(File, 1), 0u);
    ASSERT_EQ(Log.Contents.size(), 6u) << Size;
    for (size_t Pass = 0; Pass < Log.Contents.size(); ++Pass) {
      const std::string& Bytes = Log.Contents[Pass];
      ASSERT_EQ(Bytes.size(), Size);
      for (size_t I = WipeBlockSize; I < Size; ++I)
        ASSERT_EQ(Bytes[I], Bytes[I - WipeBlockSize]) << Size << " at " << I;
      if (Pass > 0 && Size >= 16) {
        EXPECT_NE(Bytes.substr(0, 16), Log.Contents[Pass - 1].substr(0, 16)) << Size;
      }
    }
    EXPECT_FALSE(xttest::PathExists(File));
  }
}

// The blocks are the shared generator's bytes, one step each, every pass
// going on from the last: read backwards from the state the wipe left.
TEST_F(WipeTest, BlocksAreConsecutiveDrawsOfTheSharedGenerator) {
  const std::string File = Dir.File("drawn.bin");
  xttest::WriteFileBytes(File, std::string(WipeBlockSize, '\0'));
  ASSERT_EQ(xt::WipeFile(File, 0), 0u);
  ASSERT_EQ(Log.Contents.size(), 3u);
  std::string Drawn;
  for (const std::string& Block : Log.Contents) Drawn += Block;

  // The inverse of the multiplier modulo 2^32, by Newton's steps.
  const uint32_t A = 134775813u;
  uint32_t Inverse = A;
  for (int I = 0; I < 5; ++I) Inverse *= 2u - A * Inverse;
  ASSERT_EQ(A * Inverse, 1u);
  uint32_t State = xt::RandomState();
  for (size_t I = Drawn.size(); I-- > 0;) {
    ASSERT_EQ(static_cast<uint8_t>(Drawn[I]), State >> 24) << I;
    State = (State - 1u) * Inverse;
  }
}

}  // namespace

// Every wipe seeds the generator once, also one that cannot open its file;
// a path that is no file leaves the generator alone.
TEST_F(WipeTest, AWipeSeedsTheGeneratorFromTheClock) {
  const std::string File = Dir.File("seeded.bin");
  xttest::WriteFileBytes(File, std::string(WipeBlockSize, '\0'));
  xt::RandomSeed(0);
  std::string Unseeded;
  for (size_t I = 0; I < WipeBlockSize; ++I) Unseeded += static_cast<char>(xt::RandomByte());
  xt::RandomSeed(0);
  ASSERT_EQ(xt::WipeFile(File, 0), 0u);
  ASSERT_EQ(Log.Contents.size(), 3u);
  EXPECT_NE(Log.Contents[0], Unseeded);

  xttest::WriteFileBytes(File, "held");
  HANDLE Held = CreateFileA(File.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(Held, INVALID_HANDLE_VALUE);
  xt::RandomSeed(0);
  EXPECT_EQ(xt::WipeFile(File, 0), static_cast<uint32_t>(ERROR_SHARING_VIOLATION));
  EXPECT_NE(xt::RandomState(), 0u);
  CloseHandle(Held);

  for (const std::string& Path : {Dir.File("missing.bin"), Dir.Path()}) {
    xt::RandomSeed(0);
    EXPECT_EQ(xt::WipeFile(Path, 0), 0u);
    EXPECT_EQ(xt::RandomState(), 0u) << Path;
  }
}
