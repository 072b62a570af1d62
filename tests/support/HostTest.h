// A test fixture that plays Tomelight: it loads xtUtilR.tlp from beside the
// test program through the stand-in host and runs actions through
// tlExecAction, so every test goes through the real entry points.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TomeHost.h"

namespace xttest {

using Writes = std::vector<std::pair<std::string, std::string>>;

class HostTest : public testing::Test {
 protected:
  void SetUp() override;

  // Runs an action with fresh records; the answer is the whole of EAX.
  uint32_t Exec(int32_t Id, const std::vector<std::string>& Params);
  bool Run(int32_t Id, const std::vector<std::string>& Params) {
    return Exec(Id, Params) != 0;
  }
  // Every variable written by the last action, in order.
  Writes Written() const;
  // The value the last action wrote into Name, or "<unset>".
  std::string Wrote(const std::string& Name) const;

  xthost::TomeHost Host;
};

// The plug-in beside the running test program.
std::string PluginPath();
// A new empty folder for one test, removed with its contents afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return Root; }
  std::string File(const std::string& Name) const { return Root + "\\" + Name; }

 private:
  std::string Root;
};

// One readable page followed by one nobody may read, for tests that a
// routine reads nothing past the end of its data: End() is the first byte
// that cannot be read (null if the pages could not be had).
class TGuardedPage {
 public:
  TGuardedPage();
  ~TGuardedPage();
  TGuardedPage(const TGuardedPage&) = delete;
  TGuardedPage& operator=(const TGuardedPage&) = delete;
  char* End() const { return Last; }

 private:
  char* Block = nullptr;
  char* Last = nullptr;
};

// Writes bytes to a file, replacing it; reads a whole file ("" if missing).
void WriteFileBytes(const std::string& Path, const std::string& Bytes);
std::string ReadFileBytes(const std::string& Path);
bool PathExists(const std::string& Path);

// Runs Body on a new thread of its own, one that has not initialised COM,
// and waits for it to end.
template <typename F>
void RunOnNewThread(F Body) {
  struct Start {
    static DWORD WINAPI Run(void* P) {
      (*static_cast<F*>(P))();
      return 0;
    }
  };
  HANDLE Thread = CreateThread(nullptr, 0, &Start::Run, &Body, 0, nullptr);
  ASSERT_TRUE(Thread);
  WaitForSingleObject(Thread, INFINITE);
  CloseHandle(Thread);
}

}  // namespace xttest
