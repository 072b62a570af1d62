// The cursor and window actions, on real windows of the publication's two
// classes created here under the rig's display. The plug-in runs in this
// process, so its ShowCursor calls move this thread's counter.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "HostTest.h"
#include "WineWindows.h"

namespace {

using xttest::HostTest;

constexpr int32_t kHideCursor = 25, kShowCursor = 26, kHidePublication = 31,
                  kShowPublication = 32, kHideFromTaskbar = 33, kShowOnTaskbar = 34;

// The cursor's display counter, left as it was.
int CursorCounter() {
  const int Raised = ShowCursor(TRUE);
  ShowCursor(FALSE);
  return Raised - 1;
}

TEST_F(HostTest, HideAndShowCursorMoveTheCounterByOne) {
  const int Start = CursorCounter();
  ASSERT_GE(Start, 0);
  EXPECT_EQ(Exec(kHideCursor, {}), 1u);
  EXPECT_EQ(CursorCounter(), Start - 1);
  EXPECT_EQ(Exec(kHideCursor, {}), 1u);
  EXPECT_EQ(Exec(kShowCursor, {}), 1u);
  // Two hides and one show: still below where it started, so a cursor
  // that was visible (counter 0) stays hidden.
  EXPECT_EQ(CursorCounter(), Start - 1);
  EXPECT_EQ(Exec(kShowCursor, {}), 1u);
  EXPECT_EQ(CursorCounter(), Start);
  EXPECT_EQ(Exec(kShowCursor, {}), 1u);
  EXPECT_EQ(CursorCounter(), Start + 1);
  ShowCursor(FALSE);
  EXPECT_TRUE(Host.Writes.empty());
}

class PublicationWindows : public HostTest {
 protected:
  static void SetUpTestSuite() {
    for (const char* Class : {"TWorkform", "TApplication"}) {
      WNDCLASSA Wc{};
      Wc.lpfnWndProc = DefWindowProcA;
      Wc.hInstance = GetModuleHandleA(nullptr);
      Wc.lpszClassName = Class;
      RegisterClassA(&Wc);
    }
  }
  void SetUp() override {
    HostTest::SetUp();
    // A title of this process's own, so parallel tests never meet.
    Title = "Publication " + std::to_string(GetCurrentProcessId());
    App = Make("TApplication", Title);
    Form = Make("TWorkform", Title);
    OtherForm = Make("TWorkform", Title + " other");
    ASSERT_TRUE(App && Form && OtherForm);
    Host.SetVariable("PubTitle", Title);
  }
  void TearDown() override {
    for (HWND W : {App, Form, OtherForm})
      if (W) DestroyWindow(W);
  }
  static HWND Make(const char* Class, const std::string& Caption) {
    HWND W = CreateWindowExA(0, Class, Caption.c_str(), WS_OVERLAPPEDWINDOW, 10, 10, 200, 150, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (W) ShowWindow(W, SW_SHOW);
    return W;
  }
  // Visibility of the application window and the main form.
  std::pair<bool, bool> Visible() const {
    return {IsWindowVisible(App) != FALSE, IsWindowVisible(Form) != FALSE};
  }

  std::string Title;
  HWND App = nullptr, Form = nullptr, OtherForm = nullptr;
};

using Seen = std::pair<bool, bool>;

TEST_F(PublicationWindows, HideAndShowTheWindowsWithTheTitle) {
  ASSERT_EQ(Visible(), Seen(true, true));
  EXPECT_EQ(Exec(kHidePublication, {}), 1u);
  EXPECT_EQ(Visible(), Seen(false, false));
  // The title is read afresh for each look-up.
  EXPECT_EQ(Host.Reads, (std::vector<std::string>{"PubTitle", "PubTitle"}));
  EXPECT_EQ(Exec(kShowPublication, {}), 1u);
  EXPECT_EQ(Visible(), Seen(true, true));
  EXPECT_EQ(Host.Reads, (std::vector<std::string>{"PubTitle", "PubTitle"}));

  EXPECT_EQ(Exec(kHideFromTaskbar, {}), 1u);
  EXPECT_EQ(Visible(), Seen(false, true));
  EXPECT_EQ(Host.Reads, std::vector<std::string>{"PubTitle"});
  EXPECT_EQ(Exec(kHideFromTaskbar, {}), 1u);
  EXPECT_EQ(Visible(), Seen(false, true));
  EXPECT_EQ(Exec(kShowOnTaskbar, {}), 1u);
  EXPECT_EQ(Visible(), Seen(true, true));

  // A window of the same class with another title is never touched.
  EXPECT_TRUE(IsWindowVisible(OtherForm));
  EXPECT_TRUE(Host.Writes.empty());
  EXPECT_TRUE(Host.ScriptLines.empty());
}

TEST_F(PublicationWindows, ShowRestoresAMinimizedWindow) {
  ShowWindow(Form, SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(Form));
  EXPECT_EQ(Exec(kShowPublication, {}), 1u);
  EXPECT_FALSE(IsIconic(Form));
  EXPECT_EQ(Visible(), Seen(true, true));
}

TEST_F(PublicationWindows, ATitleChangedSinceHidingFindsNothing) {
  EXPECT_EQ(Exec(kHidePublication, {}), 1u);
  EXPECT_EQ(Visible(), Seen(false, false));
  Host.SetVariable("PubTitle", Title + " renamed");
  EXPECT_EQ(Exec(kShowPublication, {}), 1u);
  EXPECT_EQ(Exec(kShowOnTaskbar, {}), 1u);
  EXPECT_EQ(Visible(), Seen(false, false));
  // Back to the title the windows bear.
  Host.SetVariable("PubTitle", Title);
  EXPECT_EQ(Exec(kShowPublication, {}), 1u);
  EXPECT_EQ(Visible(), Seen(true, true));
}

TEST_F(PublicationWindows, NoTitleOrNoWindowDoesNothing) {
  // An empty title matches only windows without a caption.
  Host.RemoveVariable("PubTitle");
  for (int32_t Id : {kHidePublication, kHideFromTaskbar}) EXPECT_EQ(Exec(Id, {}), 1u);
  EXPECT_EQ(Visible(), Seen(true, true));
  DestroyWindow(Form);
  Form = nullptr;
  Host.SetVariable("PubTitle", Title);
  EXPECT_EQ(Exec(kHidePublication, {}), 1u);  // only the application window left
  EXPECT_FALSE(IsWindowVisible(App));
  EXPECT_EQ(Exec(kShowPublication, {}), 1u);
  EXPECT_TRUE(IsWindowVisible(App));
}

}  // namespace
