// What the file tests share: system texts as the actions write them, the
// usual failure, and a temporary folder with two small files.
#pragma once

#include <windows.h>

#include <string>

#include "HostTest.h"

namespace xttest {

// The system's message for a code, without trailing blanks and full stops.
inline std::string SystemText(DWORD Code) {
  char Buffer[512] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, Code,
                 MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), Buffer, sizeof Buffer, nullptr);
  std::string Text = Buffer;
  while (!Text.empty() && (static_cast<unsigned char>(Text.back()) <= 32 || Text.back() == '.'))
    Text.pop_back();
  return Text;
}

// An action's failure: the error text, then "False" into R.
inline Writes Failed(const std::string& Error) { return {{"LastError", Error}, {"R", "False"}}; }

// A host test with a temporary folder that holds two files, A and B.
class TwoFilesTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    A = Dir.File("a.txt");
    B = Dir.File("b b.txt");
    WriteFileBytes(A, "alpha");
    WriteFileBytes(B, "beta");
  }
  TempDir Dir;
  std::string A, B;
};

}  // namespace xttest
