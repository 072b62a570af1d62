// The selection form's rules, one handler at a time: the form is made and
// prepared as for showing, the cursor placed, and each event handled as the
// message loop would hand it over. The whole form under synthetic input is
// tested through the action (AreaTest.cpp).
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CaptureSupport.h"
#include "UScreenArea.h"
#include "UScreenAreaForm.h"

namespace {

using xt::TMouseButton;
using xt::TScreenArea;
using xt::TScreenAreaForm;

// Pins what happens around the two numbers. A third %d finds none left and stays as text. "%%d %d"
// with 5 and 6 gives "%d 5": the doubled percent sign becomes one and uses up no number. "%s%d"
// gives "%s1", since an unknown letter is copied through and uses up none either.
TEST(ScreenArea, FormatsFillTwoNumbers) {
  const struct { const char* Format; int A, B; const char* Text; } Cases[] = {
      {"%d,%d", 12, 34, "12,34"},
      {"%d,%d", -5, 0, "-5,0"},
      {"x=%d y=%d z=%d", 1, 2, "x=1 y=2 z=%d"},
      {"%%d %d", 5, 6, "%d 5"},
      {"%s%d", 1, 2, "%s1"},
      {"%", 1, 2, "%"},
      {"", 1, 2, ""},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(xt::FormatTwoIntegers(C.Format, C.A, C.B), C.Text) << C.Format;
}

// Depths without a format of their own (2, 0 and 48 here) must fall back to pfDevice.
TEST(ScreenArea, PixelFormatsFollowTheDisplaysDepth) {
  using F = xt::TPixelFormat;
  const struct { int Bits; F Format; } Cases[] = {
      {1, F::pf1bit},   {4, F::pf4bit},   {8, F::pf8bit},   {15, F::pf15bit},
      {16, F::pf16bit}, {24, F::pf24bit}, {32, F::pf32bit}, {2, F::pfDevice},
      {0, F::pfDevice}, {48, F::pfDevice},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(xt::PixelFormatForDepth(C.Bits), C.Format) << C.Bits;
}

TEST(ScreenArea, SettingsStartAtTheirDefaults) {
  const TScreenArea Area;
  EXPECT_EQ(Area.LineWidth, 2);
  EXPECT_FALSE(Area.Bitmap);
  // Both checks hold only while the application's hint colour is clInfoBk, so a test that changes
  // that colour has to put it back.
  EXPECT_EQ(Area.HintColor, xt::ApplicationHintColor());
  EXPECT_EQ(Area.HintColor, xt::clInfoBk);
  // Colours are in COLORREF order, blue in the high byte and red in the low one: 0x00FF00 is
  // green, 0x0000FF is red.
  EXPECT_EQ(Area.SelectedColor, 0x00FF00u);
  EXPECT_EQ(Area.SelectingColor, 0x0000FFu);
  EXPECT_EQ(Area.SelectedPenStyle, xt::TPenStyle::psSolid);
  EXPECT_EQ(Area.SelectingPenStyle, xt::TPenStyle::psSolid);
  EXPECT_EQ(Area.PosFormat, "%d,%d");
  EXPECT_EQ(Area.SizeFormat, "%d,%d");
}

TEST(ScreenArea, TheFormNeedsItsSettings) {
  try {
    // The constructor has to throw here; FAIL is reached only when it returns normally.
    TScreenAreaForm Form(nullptr);
    FAIL() << "made without settings";
  } catch (const std::invalid_argument& E) {
    EXPECT_STREQ(E.what(), "Parent must be a TScreenArea object");
  }
}

TEST(ScreenArea, TheHintColourIsReplacedWhileTheFormExists) {
  xt::SetApplicationHintColor(0x123456);
  {
    // A new TScreenArea takes the application's hint colour of that moment, which is why the
    // colour is set before this block.
    TScreenArea Area;
    EXPECT_EQ(Area.HintColor, 0x123456u);
    Area.HintColor = 0x00FFFF;  // yellow
    // Constructing the form makes the area's hint colour the application's. It is declared after
    // Area, so it is destroyed first, while the settings it points to still exist.
    TScreenAreaForm Form(&Area);
    EXPECT_EQ(xt::ApplicationHintColor(), 0x00FFFFu);
    Form.FormShow();
    // FormMouseMove takes no coordinates, so the cursor has to be in place before the call.
    SetCursorPos(300, 200);
    Form.FormMouseMove();
    const HWND Hint = Form.HintHandle();
    ASSERT_TRUE(Hint && IsWindowVisible(Hint));
    RECT Placed;
    GetWindowRect(Hint, &Placed);
    // The hint sits 10 pixels right of the cursor (300 + 10) and one system cursor height below
    // it.
    EXPECT_EQ(Placed.left, 310);
    EXPECT_EQ(Placed.top, 200 + GetSystemMetrics(SM_CYCURSOR));
    // The hint is painted through this thread's messages, which WaitUntil runs between looks at
    // the screen. Yellow 0x00FFFF in COLORREF order is RGB(255, 255, 0).
    EXPECT_TRUE(xttest::WaitUntil([&] {
      return xttest::ScreenPixel(Placed.left + 2, Placed.top + 2) ==
             RGB(255, 255, 0);
    })) << xttest::ColourText(xttest::ScreenPixel(Placed.left + 2, Placed.top + 2));
  }
  // The block's end destroyed the form, which must bring back the colour from before it and take
  // its hint window along.
  EXPECT_EQ(xt::ApplicationHintColor(), 0x123456u);
  EXPECT_EQ(FindWindowA("xtScreenAreaHint", nullptr), nullptr);
  // The application's colour outlives this test, and the test of the defaults expects clInfoBk.
  xt::SetApplicationHintColor(xt::clInfoBk);
}

// One event as the message loop hands it over.
struct Step {
  // Up names no button because FormMouseUp takes none: the release of one button counts like that
  // of another.
  enum Kind { Move, Left, CtrlLeft, Right, Middle, Up, Enter, Esc, OtherKey } What;
  int X = 0, Y = 0;
};

// Holds one form and its settings. Area is declared before Form, so the form goes first and its
// pointer to Area stays valid throughout.
class FormRows : public testing::Test {
 protected:
  void SetUp() override {
    // Without this, make_unique would build the new form while the old one still exists, and the
    // old destructor would then run after the new constructor, upsetting the application's hint
    // colour that both of them set and restore.
    Form.reset();  // one form at a time
    Form = std::make_unique<TScreenAreaForm>(&Area);
    Form->FormShow();
  }
  void Do(const Step& S) {
    // The handlers get no position, so each step places the cursor first, even for keys.
    SetCursorPos(S.X, S.Y);
    switch (S.What) {
      case Step::Move: Form->FormMouseMove(); break;
      case Step::Left: Form->FormMouseDown(TMouseButton::mbLeft, false); break;
      case Step::CtrlLeft: Form->FormMouseDown(TMouseButton::mbLeft, true); break;
      case Step::Right: Form->FormMouseDown(TMouseButton::mbRight, false); break;
      case Step::Middle: Form->FormMouseDown(TMouseButton::mbMiddle, false); break;
      case Step::Up: Form->FormMouseUp(); break;
      case Step::Enter: Form->FormKeyUp(VK_RETURN); break;
      case Step::Esc: Form->FormKeyUp(VK_ESCAPE); break;
      case Step::OtherKey: Form->FormKeyUp('A'); break;
    }
  }
  std::string State() const {
    // Dragging is asked first, so a form with both flags set counts as dragging.
    if (Form->Dragging) return "dragging";
    return Form->Selected ? "selected" : "crosshair";
  }
  TScreenArea Area;
  std::unique_ptr<TScreenAreaForm> Form;
};

TEST_F(FormRows, EventsMoveBetweenTheStates) {
  using S = Step;
  // From the anchor 100,100 to 200,150 makes a rectangle of 100 by 50, hence "200,150 - 100,50" in
  // the rows below.
  const S Drag[] = {{S::Move, 100, 100}, {S::Left, 100, 100}, {S::Move, 200, 150}};
  const S Made[] = {{S::Move, 100, 100}, {S::Left, 100, 100}, {S::Move, 200, 150},
                    {S::Up, 200, 150}};
  // State, Modal and Hint are what must hold after Before and then Steps have run.
  struct Row {
    const char* Name;
    std::vector<S> Before;  // the state the row starts from
    std::vector<S> Steps;
    const char* State;
    int Modal;
    const char* Hint;
  };
  const std::vector<S> None, Dragging(std::begin(Drag), std::end(Drag)),
      Selected(std::begin(Made), std::end(Made));
  // A press empties the hint until the next move, so rows that end with a press or release expect
  // "". In the line without height, the drag from 100,100 to 180,100 has height 0: the hint shows
  // the position alone, the release returns to the crosshair, and Enter then accepts nothing.
  const Row Rows[] = {
      {"first move: crosshair, position alone", None, {{S::Move, 12, 34}},
       "crosshair", xt::mrNone, "12,34"},
      {"drag: the size joins the hint", Dragging, {}, "dragging", xt::mrNone,
       "200,150 - 100,50"},
      {"release after a drag: selected", Selected, {}, "selected", xt::mrNone,
       "200,150 - 100,50"},
      {"move while selected: nothing moves", Selected, {{S::Move, 300, 300}},
       "selected", xt::mrNone, "300,300 - 100,50"},
      {"right press and release keep the rectangle", Selected,
       {{S::Right, 300, 300}, {S::Up, 300, 300}}, "selected", xt::mrNone, ""},
      {"another button released during a drag ends it", Dragging,
       {{S::Right, 200, 150}, {S::Up, 200, 150}}, "selected", xt::mrNone, ""},
      {"middle press keeps the crosshair", None,
       {{S::Move, 50, 60}, {S::Middle, 50, 60}, {S::Up, 50, 60}}, "crosshair",
       xt::mrNone, ""},
      {"press and release without a move: crosshair", Selected,
       {{S::Left, 300, 300}, {S::Up, 300, 300}, {S::Enter, 300, 300}},
       "crosshair", xt::mrNone, ""},
      {"a line without height: crosshair", None,
       {{S::Left, 100, 100}, {S::Move, 180, 100}, {S::Up, 180, 100},
        {S::Enter, 180, 100}},
       "crosshair", xt::mrNone, "180,100"},
      {"Enter before any rectangle", None, {{S::Move, 40, 40}, {S::Enter, 40, 40}},
       "crosshair", xt::mrNone, "40,40"},
      {"another key does nothing", Selected, {{S::OtherKey, 0, 0}}, "selected",
       xt::mrNone, "200,150 - 100,50"},
      {"Ctrl press without a rectangle starts a drag", None,
       {{S::CtrlLeft, 70, 80}}, "dragging", xt::mrNone, ""},
      {"Ctrl press with a rectangle accepts", Selected, {{S::CtrlLeft, 5, 5}},
       "selected", xt::mrOk, ""},
      {"Enter while the button is held accepts", Dragging, {{S::Enter, 200, 150}},
       "dragging", xt::mrOk, "200,150 - 100,50"},
      {"Enter with a rectangle accepts", Selected, {{S::Enter, 0, 0}}, "selected",
       xt::mrOk, "200,150 - 100,50"},
      {"Esc while dragging", Dragging, {{S::Esc, 0, 0}}, "dragging", xt::mrCancel,
       "200,150 - 100,50"},
      {"Esc in the crosshair", None, {{S::Move, 9, 9}, {S::Esc, 9, 9}},
       "crosshair", xt::mrCancel, "9,9"},
  };
  for (const Row& R : Rows) {
    // Each row needs a fresh form; the framework calls SetUp only once, before the test body.
    SetUp();
    for (const S& Each : R.Before) Do(Each);
    for (const S& Each : R.Steps) Do(Each);
    EXPECT_EQ(State(), R.State) << R.Name;
    EXPECT_EQ(Form->ModalResult, R.Modal) << R.Name;
    EXPECT_EQ(Form->HintText, R.Hint) << R.Name;
    // The pen tells the selected state from the others.
    const uint32_t Pen = State() == std::string("selected") && R.Modal != xt::mrOk
                             ? Area.SelectedColor
                             : Area.SelectingColor;
    // The pen is compared only where the row leaves the form without a result.
    if (R.Modal == xt::mrNone) {
      EXPECT_EQ(Form->LeftShape.PenColor, Pen) << R.Name;
    }
    // A picture exists exactly when the row accepted; cancelling leaves none.
    EXPECT_EQ(static_cast<bool>(Area.Bitmap), R.Modal == xt::mrOk) << R.Name;
    // Area is shared by the rows, so a picture left here would fail the check in the next row.
    Area.Bitmap.Reset();
  }
}

TEST_F(FormRows, EdgesFollowTheAnchorAndTheCursor) {
  using S = Step;
  // Before the first move every edge is hidden.
  for (const auto* E : {&Form->LeftShape, &Form->TopShape, &Form->RightShape,
                        &Form->BottomShape})
    EXPECT_FALSE(E->Visible);
  // The crosshair is made of the left and top edges alone, each spanning the whole virtual screen.
  Do({S::Move, 120, 90});
  EXPECT_TRUE(Form->LeftShape.Visible && Form->TopShape.Visible);
  EXPECT_FALSE(Form->RightShape.Visible || Form->BottomShape.Visible);
  EXPECT_EQ(Form->LeftShape.Left, 120);
  EXPECT_EQ(Form->LeftShape.Width, 2);
  EXPECT_EQ(Form->LeftShape.Height, GetSystemMetrics(SM_CYVIRTUALSCREEN));
  EXPECT_EQ(Form->TopShape.Top, 90);
  EXPECT_EQ(Form->TopShape.Width, GetSystemMetrics(SM_CXVIRTUALSCREEN));
  // A drag up and to the left: the anchor stays, the far edges follow.
  Do({S::Left, 120, 90});
  Do({S::Move, 20, 30});
  // LeftShape and TopShape mark the anchor, not the smaller coordinate: after this drag LeftShape
  // is at 120 and RightShape at 20.
  EXPECT_EQ(Form->LeftShape.Left, 120);
  EXPECT_EQ(Form->TopShape.Top, 90);
  EXPECT_TRUE(Form->RightShape.Visible && Form->BottomShape.Visible);
  EXPECT_EQ(Form->RightShape.Left, 20);
  EXPECT_EQ(Form->BottomShape.Top, 30);
  // The selection itself is normalised: left is the smaller of 120 and 20, width 120 - 20 = 100,
  // height 90 - 30 = 60.
  EXPECT_EQ(Form->SelLeft, 20);
  EXPECT_EQ(Form->SelTop, 30);
  EXPECT_EQ(Form->SelWidth, 100);
  EXPECT_EQ(Form->SelHeight, 60);
  Do({S::Up, 20, 30});
  Do({S::Enter, 20, 30});
  // Stops the test when there is no picture, as the size checks below need a bitmap to describe.
  ASSERT_TRUE(Area.Bitmap);
  BITMAP Picture;
  ASSERT_TRUE(GetObjectA(Area.Bitmap.Get(), sizeof Picture, &Picture));
  // The picture has the size of the selection; the width of the edge lines adds nothing.
  EXPECT_EQ(Picture.bmWidth, 100);
  EXPECT_EQ(Picture.bmHeight, 60);
  EXPECT_EQ(Picture.bmBitsPixel, xttest::ScreenBitCount());
}

}  // namespace
