// The mouse actions: clicks into a topmost window of this program under the
// cursor, counted per button, and the cursor position read and set.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "HostTest.h"
#include "LinkedHost.h"
#include "UClickMouseActionExec.h"

namespace {

using xttest::Writes;

constexpr int32_t kClick = 122, kGetPos = 123, kSetPos = 124;

TEST(MouseButtonName, OnlyTheThreeExactNames) {
  for (const char* Name : {"mbLeft", "mbRight", "mbMiddle"}) EXPECT_TRUE(xt::IsMouseButtonName(Name));
  for (const char* Name : {"mbleft", "MBLEFT", "mbLeft ", " mbLeft", "", "mbX", "Left", "mbLeftx"})
    EXPECT_FALSE(xt::IsMouseButtonName(Name)) << Name;
}

// Button messages that reached the target window, by message.
std::map<UINT, int> Seen;

LRESULT CALLBACK TargetProc(HWND W, UINT Message, WPARAM WP, LPARAM LP) {
  if (Message >= WM_LBUTTONDOWN && Message <= WM_MBUTTONDBLCLK) ++Seen[Message];
  return DefWindowProcA(W, Message, WP, LP);
}

// A topmost window with the cursor in its middle.
template <typename Base>
class UnderTheCursor : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    WNDCLASSA Class{};
    Class.lpfnWndProc = TargetProc;
    Class.hInstance = GetModuleHandleA(nullptr);
    Class.lpszClassName = "XtClickTarget";
    RegisterClassA(&Class);
    Target = CreateWindowExA(WS_EX_TOPMOST, "XtClickTarget", "", WS_POPUP | WS_VISIBLE, 200,
                             200, 300, 200, nullptr, nullptr, Class.hInstance, nullptr);
    ASSERT_TRUE(Target);
    SetCursorPos(350, 300);
    Pump();
    Seen.clear();
  }
  void TearDown() override {
    DestroyWindow(Target);
    Base::TearDown();
  }
  // Handles what has arrived; the injected input is queued by the time the
  // call that made it returns.
  static void Pump() {
    MSG Msg;
    while (PeekMessageA(&Msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&Msg);
  }
  static std::map<UINT, int> Clicks(UINT Down, int N) {
    if (N == 0) return {};
    return {{Down, N}, {Down + 1, N}};  // ...BUTTONUP follows ...BUTTONDOWN
  }
  HWND Target = nullptr;
};

using MouseClicks = UnderTheCursor<xttest::HostTest>;

TEST_F(MouseClicks, EachButtonClicksWhereTheCursorIs) {
  struct Case {
    const char* Button;
    UINT Down;
  };
  for (const Case& C : {Case{"mbLeft", WM_LBUTTONDOWN}, Case{"mbRight", WM_RBUTTONDOWN},
                        Case{"mbMiddle", WM_MBUTTONDOWN}}) {
    SCOPED_TRACE(C.Button);
    Seen.clear();
    EXPECT_EQ(Exec(kClick, {"1", C.Button, "Res"}), 1u);
    Pump();
    EXPECT_EQ(Seen, Clicks(C.Down, 1));
    EXPECT_EQ(Written(), (Writes{{"Res", "True"}}));
  }
}

TEST_F(MouseClicks, NoCountOrABadArgumentSendsNothing) {
  for (const char* Count : {"0", "-1", "$80000000"}) {
    EXPECT_EQ(Exec(kClick, {Count, "mbLeft", "Res"}), 1u);
    EXPECT_EQ(Written(), (Writes{{"Res", "True"}}));
  }
  const std::vector<std::pair<const char*, const char*>> Bad = {
      {"x", "mbLeft"}, {"", "mbLeft"}, {"1 ", "mbLeft"}, {"1", "mbleft"},
      {"1", "MBLEFT"}, {"1", "mbLeft "}, {"1", ""},
  };
  for (const auto& [Count, Button] : Bad) {
    SCOPED_TRACE(std::string(Count) + "/" + Button);
    EXPECT_EQ(Exec(kClick, {Count, Button, "Res"}), 0u);
    EXPECT_EQ(Written(), (Writes{{"LastError", "Invalid \"xtClickMouse\" action arguments"},
                                 {"Res", "False"}}));
  }
  Pump();
  EXPECT_TRUE(Seen.empty());
}

// The input and the pauses of the linked plug-in code, recorded; the
// events still reach the system.
std::vector<std::string> Log;
void WINAPI RecordEvent(DWORD Flags, DWORD Dx, DWORD Dy, DWORD Data, ULONG_PTR Extra) {
  // Nothing but the flag: no move, no wheel data, no extra information.
  std::string Entry = "event " + std::to_string(Flags);
  if (Dx || Dy || Data || Extra)
    Entry += " " + std::to_string(Dx) + " " + std::to_string(Dy) + " " + std::to_string(Data) +
             " " + std::to_string(Extra);
  Log.push_back(Entry);
  mouse_event(Flags, Dx, Dy, Data, Extra);
}
void WINAPI RecordPause(DWORD Milliseconds) {
  Log.push_back("pause " + std::to_string(Milliseconds));
}

class RecordedClicks : public UnderTheCursor<xttest::LinkedHostTest> {
 protected:
  void SetUp() override {
    UnderTheCursor::SetUp();
    Saved = xt::MouseCalls;
    xt::MouseCalls = {&RecordEvent, &RecordPause};
    Log.clear();
  }
  void TearDown() override {
    xt::MouseCalls = Saved;
    UnderTheCursor::TearDown();
  }
  xt::TMouseCalls Saved{};
};

TEST_F(RecordedClicks, APauseFollowsEveryClickButTheFirst) {
  const std::string Pause = "pause " + std::to_string(GetDoubleClickTime());
  const std::string Down = "event 32", Up = "event 64";  // the middle button
  struct Case {
    const char* Count;
    std::vector<std::string> Log;
  };
  const Case Cases[] = {
      {"1", {Down, Up}},
      {"2", {Down, Up, Down, Up, Pause}},
      {"3", {Down, Up, Down, Up, Pause, Down, Up, Pause}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Count);
    Log.clear();
    Seen.clear();
    EXPECT_EQ(Exec(kClick, {C.Count, "mbMiddle", "Res"}), 1u);
    EXPECT_EQ(Log, C.Log);
    Pump();
    EXPECT_EQ(Seen, Clicks(WM_MBUTTONDOWN, std::stoi(C.Count)));
    EXPECT_EQ(Written(), (Writes{{"Res", "True"}}));
  }
}

using CursorActions = xttest::HostTest;

POINT Cursor() {
  POINT P{-1, -1};
  GetCursorPos(&P);
  return P;
}

TEST_F(CursorActions, SetAndReadTheCursorPosition) {
  EXPECT_EQ(Exec(kSetPos, {"123", "$EA", "Res"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"Res", "True"}}));
  EXPECT_EQ(Cursor().x, 123);
  EXPECT_EQ(Cursor().y, 234);
  EXPECT_EQ(Exec(kGetPos, {"X", "Y"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"X", "123"}, {"Y", "234"}}));

  // A position off the screen goes to the system as it is, which keeps the
  // cursor on the screen.
  EXPECT_EQ(Exec(kSetPos, {"-5", "-9", "Res"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"Res", "True"}}));
  const POINT Kept = Cursor();
  SetCursorPos(400, 400);
  SetCursorPos(-5, -9);
  EXPECT_EQ(Cursor().x, Kept.x);
  EXPECT_EQ(Cursor().y, Kept.y);
  EXPECT_EQ(Exec(kGetPos, {"X", "Y"}), 1u);
  EXPECT_EQ(Written(), (Writes{{"X", std::to_string(Kept.x)}, {"Y", std::to_string(Kept.y)}}));
}

TEST_F(CursorActions, BadNumbersLeaveTheCursorWhereItIs) {
  SetCursorPos(300, 310);
  const std::vector<std::pair<const char*, const char*>> Bad = {
      {"1x", "5"}, {"5", ""}, {" 7", "8 "}, {"+", "1"}, {"2147483648", "1"}};
  for (const auto& [X, Y] : Bad) {
    SCOPED_TRACE(std::string(X) + "/" + Y);
    EXPECT_EQ(Exec(kSetPos, {X, Y, "Res"}), 0u);
    EXPECT_EQ(Written(), (Writes{{"LastError", "Invalid \"xtSetMousePos\" action arguments"},
                                 {"Res", "False"}}));
    EXPECT_EQ(Cursor().x, 300);
    EXPECT_EQ(Cursor().y, 310);
  }
}

}  // namespace
