// Started by shell_kill_test, which terminates it by its file name. It
// waits for the process whose identifier it is given (the test) and ends
// with exit code 3 when that one ends first, so it never outlives the test.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HANDLE Test = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10)));
  if (!Test) return 2;
  WaitForSingleObject(Test, INFINITE);
  CloseHandle(Test);
  return 3;
}
