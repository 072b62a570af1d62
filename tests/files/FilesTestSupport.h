// What the file tests share: system texts as the actions write them, the
// usual failure, and a temporary folder with two small files.
#pragma once

#include <windows.h>

#include <string>

#include "HostTest.h"
#include "WineWindows.h"

namespace xttest {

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
