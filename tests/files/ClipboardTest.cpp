// File lists on the real clipboard (under Xvfb) through tlExecAction: the
// file-drop block as the Explorer's copy makes it, read back by the test and
// by the plug-in.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "FilesTestSupport.h"

namespace {

using xttest::Writes;

constexpr int FilesToClipboard = 93, FilesFromClipboard = 94;

void PutText(const char* Text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(Text) + 1);
  std::memcpy(GlobalLock(Block), Text, std::strlen(Text) + 1);
  GlobalUnlock(Block);
  if (!SetClipboardData(CF_TEXT, Block)) GlobalFree(Block);
  CloseClipboard();
}

std::string ClipboardText() {
  std::string Text = "<none>";
  if (!OpenClipboard(nullptr)) return "<not open>";
  if (HANDLE Block = GetClipboardData(CF_TEXT)) {
    Text = static_cast<const char*>(GlobalLock(Block));
    GlobalUnlock(Block);
  }
  CloseClipboard();
  return Text;
}

// The whole file-drop block on the clipboard ("" when there is none).
std::string DropBlock() {
  std::string Bytes;
  if (!OpenClipboard(nullptr)) return "<not open>";
  if (HANDLE Block = GetClipboardData(CF_HDROP)) {
    Bytes.assign(static_cast<const char*>(GlobalLock(Block)), GlobalSize(Block));
    GlobalUnlock(Block);
  }
  CloseClipboard();
  return Bytes;
}

// Holds the clipboard open from another thread until released.
class ClipboardHolder {
 public:
  ClipboardHolder()
      : Worker([this] {
          Window = CreateWindowExA(0, "STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE,
                                   nullptr, nullptr, nullptr);
          Opened = OpenClipboard(Window) != FALSE;
          SetEvent(Ready);
          WaitForSingleObject(Done, INFINITE);
          if (Opened) CloseClipboard();
          DestroyWindow(Window);
        }) {
    WaitForSingleObject(Ready, INFINITE);
  }
  ~ClipboardHolder() {
    SetEvent(Done);
    Worker.join();
    CloseHandle(Ready);
    CloseHandle(Done);
  }
  bool Opened = false;

 private:
  HANDLE Ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE Done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HWND Window = nullptr;
  std::thread Worker;
};

using ClipboardTest = xttest::TwoFilesTest;

TEST_F(ClipboardTest, FilesGoOnTheClipboardAsAFileDropBlockAndComeBack) {
  PutText("replaced");
  ASSERT_TRUE(Run(FilesToClipboard, {A + "|" + Dir.File("missing.txt") + "||" + B + "|" +
                                         Dir.Path() + "|" + A,
                                     "R"}));
  EXPECT_EQ(Written(), (Writes{{"R", "True"}}));
  // Header: names at offset 20, drop point 0,0, client area, 8-bit names;
  // then each name and a zero byte, and two zero bytes more.
  const std::string Names = A + '\0' + B + '\0' + A + '\0' + '\0' + '\0';
  EXPECT_EQ(DropBlock(), std::string("\x14\0\0\0", 4) + std::string(16, '\0') + Names);
  EXPECT_EQ(ClipboardText(), "<none>");  // everything else went

  ASSERT_TRUE(Run(FilesFromClipboard, {"F", "N"}));
  EXPECT_EQ(Written(), (Writes{{"N", "0"}, {"F0", A}, {"F1", B}, {"F2", A}, {"N", "3"}}));
}

TEST_F(ClipboardTest, OneFileMakesABlockOfHeaderNameAndThreeZeros) {
  ASSERT_TRUE(Run(FilesToClipboard, {A, "R"}));
  EXPECT_EQ(DropBlock().size(), 20 + A.size() + 3);
}

TEST_F(ClipboardTest, NothingToPlaceLeavesTheClipboardAlone) {
  PutText("kept");
  EXPECT_TRUE(Run(FilesToClipboard, {Dir.Path() + "|" + Dir.File("missing.txt") + "|", "R"}));
  EXPECT_EQ(Written(), (Writes{{"R", "True"}}));
  EXPECT_EQ(ClipboardText(), "kept");
  for (const char* Blank : {"", "  ", "\t \r\n"}) {
    EXPECT_FALSE(Run(FilesToClipboard, {Blank, "R"}));
    EXPECT_EQ(Written(), (Writes{{"LastError", "Invalid \"xtFilesToClipboard\" action arguments"},
                                 {"R", "False"}}));
  }
  EXPECT_EQ(ClipboardText(), "kept");
  // Text on the clipboard is no file list.
  EXPECT_TRUE(Run(FilesFromClipboard, {"F", "N"}));
  EXPECT_EQ(Written(), (Writes{{"N", "0"}}));
}

TEST_F(ClipboardTest, AClipboardHeldByAnotherWindowIsReported) {
  ASSERT_TRUE(Run(FilesToClipboard, {A, "R"}));
  ClipboardHolder Holder;
  ASSERT_TRUE(Holder.Opened);
  EXPECT_FALSE(Run(FilesToClipboard, {B, "R"}));
  EXPECT_EQ(Written(), (Writes{{"LastError", "Cannot open clipboard"}, {"R", "False"}}));
  EXPECT_FALSE(Run(FilesFromClipboard, {"F", "N"}));
  EXPECT_EQ(Written(), (Writes{{"N", "0"}, {"LastError", "Cannot open clipboard"}}));
}

}  // namespace
