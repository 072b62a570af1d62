// xtShellAbout, xtErrorMessage, xtMemoryStatus, xtRefreshDesktop and
// xtKeyboardState through tlExecAction, against the real system.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "HostTest.h"
#include "WineWindows.h"

namespace {

using xttest::HostTest;

constexpr int32_t kShellAbout = 50, kErrorMessage = 61, kMemoryStatus = 64,
                  kRefreshDesktop = 68, kKeyboardState = 69;


std::string WindowText(HWND Window) {
  char Text[512] = {};
  GetWindowTextA(Window, Text, sizeof Text);
  return Text;
}

// Plays the user in front of the About box: a thread that waits for a
// dialog of this process, notes its title and texts and presses OK. If the
// action has not returned long after the box should have closed, the whole
// program ends with a failure rather than hang.
class AboutBoxUser {
 public:
  AboutBoxUser() { Thread = CreateThread(nullptr, 0, &AboutBoxUser::Main, this, 0, nullptr); }
  ~AboutBoxUser() {
    Done = true;
    WaitForSingleObject(Thread, INFINITE);
    CloseHandle(Thread);
  }
  std::atomic<bool> Done{false};
  std::string Title;
  std::vector<std::string> Texts;

 private:
  static BOOL CALLBACK FindBox(HWND Window, LPARAM Found) {
    DWORD Process = 0;
    GetWindowThreadProcessId(Window, &Process);
    char Class[32] = {};
    GetClassNameA(Window, Class, sizeof Class);
    if (Process != GetCurrentProcessId() || std::string(Class) != "#32770" ||
        !IsWindowVisible(Window))
      return TRUE;
    *reinterpret_cast<HWND*>(Found) = Window;
    return FALSE;
  }
  static BOOL CALLBACK NoteText(HWND Child, LPARAM Self) {
    reinterpret_cast<AboutBoxUser*>(Self)->Texts.push_back(WindowText(Child));
    return TRUE;
  }
  static DWORD WINAPI Main(void* Param) {
    auto* Self = static_cast<AboutBoxUser*>(Param);
    bool Seen = false;
    for (int Step = 0; !Self->Done; ++Step) {
      HWND Box = nullptr;
      EnumWindows(&FindBox, reinterpret_cast<LPARAM>(&Box));
      if (Box) {
        if (!Seen) {
          Self->Title = WindowText(Box);
          EnumChildWindows(Box, &NoteText, reinterpret_cast<LPARAM>(Self));
          Seen = true;
        }
        PostMessageA(Box, WM_COMMAND, IDOK, 0);
      }
      if (Step == 1200) {  // a minute: the box is stuck
        std::fprintf(stderr, "The About box did not close\n");
        ExitProcess(3);
      }
      Sleep(50);
    }
    return 0;
  }
  HANDLE Thread = nullptr;
};

TEST_F(HostTest, ShellAboutShowsTheTextsAndReturnsWhenClosed) {
  std::string Title;
  std::vector<std::string> Texts;
  uint32_t Answer = 0;
  {
    AboutBoxUser User;
    Answer = Exec(kShellAbout, {"Tool", "Version 2", "Notes", "R"});
    User.Done = true;
    Title = User.Title;
    Texts = User.Texts;
  }
  EXPECT_EQ(Answer, 1u);
  EXPECT_EQ(Written(), (xttest::Writes{{"R", "True"}}));
  // The shell gets "Tool#Version 2": Windows shows the part before the "#"
  // as the title and the rest as the first line; Wine 8 shows it whole in
  // both places.
  EXPECT_NE(Title.find("Tool#Version 2"), std::string::npos) << Title;
  std::string All;
  for (const auto& T : Texts) All += T + "\n";
  EXPECT_NE(All.find("Tool#Version 2\n"), std::string::npos) << All;
  EXPECT_NE(All.find("Notes"), std::string::npos) << All;
}

TEST_F(HostTest, ErrorMessageGivesTheSystemsTextForAnIntegerText) {
  const std::string Five = xttest::SystemText(5);
  ASSERT_NE(Five, "");
  for (const char* Code : {"5", " 5", "$5", "0x5", "+5", "x5"}) {
    SCOPED_TRACE(Code);
    EXPECT_EQ(Exec(kErrorMessage, {Code, "R"}), 1u);
    EXPECT_EQ(Written(), (xttest::Writes{{"R", Five}}));
  }
  // A code without a text gives the empty text, and no error.
  EXPECT_EQ(Exec(kErrorMessage, {"$20001234", "R"}), 1u);
  EXPECT_EQ(Written(), (xttest::Writes{{"R", ""}}));
}

TEST_F(HostTest, ErrorMessageRejectsWhatIsNoIntegerText) {
  for (const char* Code : {"5 ", "five", "", "-", "0x", "99999999999"}) {
    SCOPED_TRACE(Code);
    EXPECT_EQ(Exec(kErrorMessage, {Code, "R"}), 0u);
    EXPECT_EQ(Written(), (xttest::Writes{{"LastError", "Invalid \"xtErrorMessage\" action arguments"},
                                         {"R", "False"}}));
  }
}

TEST_F(HostTest, MemoryStatusWritesSevenFigures) {
  MEMORYSTATUSEX Status{};
  Status.dwLength = sizeof Status;
  ASSERT_TRUE(GlobalMemoryStatusEx(&Status));
  EXPECT_EQ(Exec(kMemoryStatus, {"M"}), 1u);
  const auto W = Written();
  ASSERT_EQ(W.size(), 7u);
  std::vector<unsigned long long> Figures;
  for (size_t I = 0; I < W.size(); ++I) {
    EXPECT_EQ(W[I].first, "M" + std::to_string(I));
    ASSERT_FALSE(W[I].second.empty());
    EXPECT_EQ(W[I].second.find_first_not_of("0123456789"), std::string::npos) << W[I].second;
    Figures.push_back(std::stoull(W[I].second));
  }
  EXPECT_LE(Figures[0], 100u);
  // The totals do not move between two calls; the free parts fit in them.
  // The machines here have more than 4 GB: the whole 64-bit figure comes.
  EXPECT_EQ(Figures[1], Status.ullTotalPhys);
  EXPECT_EQ(Figures[5], Status.ullTotalVirtual);
  EXPECT_LE(Figures[2], Figures[1]);
  EXPECT_LE(Figures[4], Figures[3]);
  EXPECT_LE(Figures[6], Figures[5]);
  // A 32-bit process has about 2 GB of user address space, or more.
  EXPECT_GE(Figures[5], 0x7FFE0000ull);
}

TEST_F(HostTest, RefreshDesktopWithoutAProgramManagerOnlyNotifies) {
  if (FindWindowA("Progman", nullptr)) GTEST_SKIP() << "this desktop has a program manager";
  EXPECT_EQ(Exec(kRefreshDesktop, {}), 1u);
  EXPECT_TRUE(Host.Writes.empty());
}

TEST_F(HostTest, RefreshDesktopPressesF5OnTheProgramManager) {
  // Wine here has no desktop program manager: this test's window plays it.
  WNDCLASSA Class{};
  Class.lpfnWndProc = DefWindowProcA;
  Class.hInstance = GetModuleHandleA(nullptr);
  Class.lpszClassName = "Progman";
  ASSERT_TRUE(RegisterClassA(&Class));
  HWND Progman = CreateWindowA("Progman", "Program Manager", WS_POPUP, 0, 0, 10, 10, nullptr,
                               nullptr, Class.hInstance, nullptr);
  ASSERT_TRUE(Progman);
  EXPECT_EQ(Exec(kRefreshDesktop, {}), 1u);
  EXPECT_TRUE(Host.Writes.empty());
  // The two messages were posted, not sent: they wait in this thread's queue.
  std::vector<std::pair<UINT, WPARAM>> Keys;
  MSG Message;
  while (PeekMessageA(&Message, Progman, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE))
    Keys.emplace_back(Message.message, Message.wParam);
  DestroyWindow(Progman);
  UnregisterClassA("Progman", Class.hInstance);
  EXPECT_EQ(Keys, (std::vector<std::pair<UINT, WPARAM>>{{WM_KEYDOWN, VK_F5}, {WM_KEYUP, VK_F5}}));
}

// The keyboard state of this thread, set for one test and put back.
class KeyState {
 public:
  explicit KeyState(std::initializer_list<int> Down) {
    GetKeyboardState(Saved);
    BYTE Keys[256];
    memcpy(Keys, Saved, sizeof Keys);
    for (int Key : {VK_CONTROL, VK_SHIFT, VK_MENU}) Keys[Key] = 0;
    for (int Key : Down) Keys[Key] = 0x80;
    SetKeyboardState(Keys);
  }
  ~KeyState() { SetKeyboardState(Saved); }

 private:
  BYTE Saved[256];
};

TEST_F(HostTest, KeyboardStateReadsCtrlShiftAndAlt) {
  const struct {
    std::initializer_list<int> Down;
    const char* Ctrl;
    const char* Shift;
    const char* Alt;
  } Cases[] = {
      {{}, "False", "False", "False"},
      {{VK_CONTROL, VK_MENU}, "True", "False", "True"},
      {{VK_SHIFT}, "False", "True", "False"},
  };
  for (const auto& C : Cases) {
    KeyState State(C.Down);
    EXPECT_EQ(Exec(kKeyboardState, {"C", "S", "A", "R"}), 1u);
    EXPECT_EQ(Written(), (xttest::Writes{{"R", "True"}, {"C", C.Ctrl}, {"S", C.Shift}, {"A", C.Alt}}));
  }
}

}  // namespace
