// The window actions through the loaded library, on real top-level windows
// this program creates.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostTest.h"
#include "WineWindows.h"

namespace {

using xttest::HostTest;
using xttest::SystemText;
using xttest::Writes;

constexpr int32_t kHideCaption = 104, kShowCaption = 105, kGetPos = 106, kSetPos = 107,
                  kGetSize = 108, kSetSize = 109, kButtons = 110;

class WindowActions : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Window = Make(100, 100);
    Other = Make(150, 150);
    ASSERT_TRUE(Window && Other);
  }
  void TearDown() override {
    DestroyWindow(Window);
    DestroyWindow(Other);
  }
  static HWND Make(int X, int Y) {
    HWND W = CreateWindowExA(0, "STATIC", "window actions", WS_OVERLAPPEDWINDOW, X, Y, 300,
                             200, nullptr, nullptr, nullptr, nullptr);
    if (W) ShowWindow(W, SW_SHOW);
    return W;
  }
  static std::string Text(HWND W) {
    return std::to_string(static_cast<int32_t>(reinterpret_cast<uintptr_t>(W)));
  }
  static RECT Rect(HWND W) {
    RECT R{};
    GetWindowRect(W, &R);
    return R;
  }
  static LONG Style(HWND W) { return GetWindowLongA(W, GWL_STYLE); }
  // A above B in the Z order.
  static bool Above(HWND A, HWND B) {
    for (HWND W = GetWindow(A, GW_HWNDNEXT); W; W = GetWindow(W, GW_HWNDNEXT))
      if (W == B) return true;
    return false;
  }
  static bool CloseGreyed(HWND W) {
    return GetMenuState(GetSystemMenu(W, FALSE), SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED;
  }

  HWND Window = nullptr, Other = nullptr;
};

bool operator==(const RECT& A, const RECT& B) { return EqualRect(&A, &B) != FALSE; }

TEST_F(WindowActions, CaptionHideAndShowChangeOnlyTheCaptionBitsAndRaise) {
  const LONG Before = Style(Window);
  const RECT Place = Rect(Window);
  RECT Client{};
  GetClientRect(Window, &Client);
  ASSERT_TRUE(Above(Other, Window));
  const HWND Active = GetActiveWindow();

  EXPECT_EQ(Exec(kHideCaption, {Text(Window), "Res"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"Res", "True"}}));
  EXPECT_EQ(Style(Window), Before & ~WS_CAPTION);
  EXPECT_TRUE(Rect(Window) == Place);  // neither moved nor sized
  RECT Bare{};
  GetClientRect(Window, &Bare);
  EXPECT_GT(Bare.bottom, Client.bottom);  // the frame was recomputed
  EXPECT_TRUE(Above(Window, Other));      // raised ...
  EXPECT_EQ(GetActiveWindow(), Active);   // ... but not activated

  SetWindowPos(Other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(Exec(kShowCaption, {Text(Window), "Res"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"Res", "True"}}));
  EXPECT_EQ(Style(Window), Before);
  RECT Again{};
  GetClientRect(Window, &Again);
  EXPECT_TRUE(Again == Client);
  EXPECT_TRUE(Above(Window, Other));
}

TEST_F(WindowActions, AStyleOfZeroIsChangedAndReportedAsDone) {
  // The system answers the previous style, 0 here, and leaves the thread's
  // older error code alone: neither makes the change a failure.
  HWND Child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 50, 50, Window, nullptr,
                               nullptr, nullptr);
  ASSERT_TRUE(Child);
  for (const int32_t Id : {kShowCaption, kHideCaption}) {
    SCOPED_TRACE(Id);
    SetWindowLongA(Child, GWL_STYLE, 0);
    ASSERT_EQ(Style(Child), 0);
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_EQ(Exec(Id, {Text(Child), "Res"}), 1u);
    EXPECT_EQ(Written(), (Writes{{"Res", "True"}}));
    EXPECT_EQ(Style(Child), Id == kShowCaption ? WS_CAPTION : 0);
  }
}

TEST_F(WindowActions, PositionAndSizeAreReadAndSetUnchanged) {
  MoveWindow(Window, -50, -20, 300, 200, TRUE);
  EXPECT_EQ(Exec(kGetPos, {Text(Window), "L", "T", "Res"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"L", "-50"}, {"T", "-20"}, {"Res", "True"}}));
  EXPECT_EQ(Exec(kGetSize, {Text(Window), "W", "H", "Res"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"W", "300"}, {"H", "200"}, {"Res", "True"}}));

  EXPECT_EQ(Exec(kSetPos, {Text(Window), "-30", "$10", "Res"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"Res", "True"}}));
  EXPECT_TRUE(Rect(Window) == (RECT{-30, 16, 270, 216}));
  EXPECT_EQ(Exec(kSetSize, {Text(Window), "320", "0x100", "Res"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"Res", "True"}}));
  EXPECT_TRUE(Rect(Window) == (RECT{-30, 16, 290, 272}));

  // The size read, set again, leaves the window as it was.
  EXPECT_EQ(Exec(kGetSize, {Text(Window), "W", "H", "Res"}), 1u);
  EXPECT_EQ(Exec(kSetSize, {Text(Window), Host.Value("W"), Host.Value("H"), "Res"}), 1u);
  EXPECT_TRUE(Rect(Window) == (RECT{-30, 16, 290, 272}));

  // Sizes are not limited either: the system gets them as they are and
  // treats them as it treats them for everyone.
  EXPECT_EQ(Exec(kSetSize, {Text(Window), "-5", "-7", "Res"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"Res", "True"}}));
  MoveWindow(Other, -30, 16, -5, -7, TRUE);
  EXPECT_TRUE(Rect(Window) == Rect(Other));
}

TEST_F(WindowActions, ButtonsFollowTheTrueWords) {
  const LONG Boxes = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  const LONG Rest = Style(Window) & ~Boxes;
  // An older error code left on the thread is no failure of this action.
  SetLastError(ERROR_ACCESS_DENIED);
  EXPECT_EQ(Exec(kButtons, {Text(Window), "1", "", "Checked", "Res"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"Res", "True"}}));
  EXPECT_EQ(Style(Window), Rest | WS_MINIMIZEBOX);
  EXPECT_FALSE(CloseGreyed(Window));

  EXPECT_EQ(Exec(kButtons, {Text(Window), "0", "TRUE", "yes", "Res"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"Res", "True"}}));
  EXPECT_EQ(Style(Window), Rest | WS_MAXIMIZEBOX);
  EXPECT_TRUE(CloseGreyed(Window));

  EXPECT_EQ(Exec(kButtons, {Text(Window), "true", "1", "checked", "Res"}), 1u);
  EXPECT_EQ(Style(Window), Rest | Boxes);
  EXPECT_FALSE(CloseGreyed(Window));
}

TEST_F(WindowActions, AClosedWindowOrHandleZeroGetsTheSystemsText) {
  HWND Closed = Make(0, 0);
  DestroyWindow(Closed);
  for (const std::string& Handle : {Text(Closed), std::string("0")}) {
    const std::vector<std::vector<std::string>> Calls = {
        {"104", Handle, "Res"},
        {"105", Handle, "Res"},
        {"106", Handle, "A", "B", "Res"},
        {"107", Handle, "1", "2", "Res"},
        {"108", Handle, "A", "B", "Res"},
        {"109", Handle, "10", "20", "Res"},
        {"110", Handle, "1", "1", "1", "Res"},
    };
    for (const auto& Call : Calls) {
      SCOPED_TRACE(Call[0] + " " + Handle);
      EXPECT_EQ(Exec(std::stoi(Call[0]), {Call.begin() + 1, Call.end()}), 0u);
      EXPECT_EQ(Written(), (Writes{{"LastError", SystemText(ERROR_INVALID_WINDOW_HANDLE)},
                                   {"Res", "False"}}));
    }
  }
}

TEST_F(WindowActions, NumbersThatAreNoIntegerTextsLeaveTheWindowAlone) {
  const LONG Before = Style(Window);
  const RECT Place = Rect(Window);
  const std::string W = Text(Window);
  struct Case {
    int32_t Id;
    const char* Name;
    std::vector<std::string> Params;
  };
  const Case Cases[] = {
      {kHideCaption, "xtHideAppCaption", {"abc", "Res"}},
      {kHideCaption, "xtHideAppCaption", {"", "Res"}},
      {kShowCaption, "xtShowAppCaption", {W + " ", "Res"}},
      {kGetPos, "xtGetWindowPos", {"0x", "A", "B", "Res"}},
      {kSetPos, "xtSetWindowPos", {W, "1", "2a", "Res"}},
      {kSetPos, "xtSetWindowPos", {W, "", "3", "Res"}},
      {kGetSize, "xtGetWindowSize", {"-", "A", "B", "Res"}},
      {kSetSize, "xtSetWindowSize", {W, "100", "1O0", "Res"}},
      {kSetSize, "xtSetWindowSize", {"$1G", "1", "1", "Res"}},
      {kSetSize, "xtSetWindowSize", {W, "4294967296", "1", "Res"}},
      {kButtons, "xtWindowButtons", {"h", "1", "1", "1", "Res"}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(Exec(C.Id, C.Params), 0u);
    EXPECT_EQ(Written(),
              (Writes{{"LastError", "Invalid \"" + std::string(C.Name) + "\" action arguments"},
                      {"Res", "False"}}));
  }
  EXPECT_EQ(Style(Window), Before);
  EXPECT_TRUE(Rect(Window) == Place);
}

}  // namespace
