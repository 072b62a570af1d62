#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // The host initialises COM on its thread; these programs play the host.
  CoInitialize(nullptr);
  testing::InitGoogleTest(&argc, argv);
  const int Result = RUN_ALL_TESTS();
  CoUninitialize();
  return Result;
}
