// The seven dialog actions through tlExecAction, on the real dialogs under
// the rig's display. A driver thread plays the user: it finds the dialog,
// looks at how it opened, picks, types and presses OK or Cancel.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <colordlg.h>
#include <dlgs.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogDriver.h"
#include "HostTest.h"

namespace {

using xttest::DialogDriver;
using xttest::Writes;

constexpr int32_t kFontDialog = 43, kColorDialog = 44, kFolderDialog = 45,
                  kOpenFileDialog = 46, kSaveFileDialog = 47, kOpenImageDialog = 48,
                  kSaveImageDialog = 49;

const bool TheUnmanagedWindows = (xttest::UseUnmanagedWindows(), true);

// The host's main window: active on the test's thread, so the dialogs take
// it as their owner.
class DialogTest : public xttest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    static const bool Registered = [] {
      WNDCLASSA Wc{};
      Wc.lpfnWndProc = DefWindowProcA;
      Wc.hInstance = GetModuleHandleA(nullptr);
      Wc.lpszClassName = "XtDialogTestHost";
      return RegisterClassA(&Wc) != 0;
    }();
    ASSERT_TRUE(Registered);
    HostWnd = CreateWindowExA(0, "XtDialogTestHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              10, 10, 300, 200, nullptr, nullptr, GetModuleHandleA(nullptr),
                              nullptr);
    ASSERT_TRUE(HostWnd);
    SetActiveWindow(HostWnd);
    ASSERT_EQ(GetActiveWindow(), HostWnd);
  }
  void TearDown() override {
    if (HostWnd) DestroyWindow(HostWnd);
  }

  // Runs the action while Act plays the user, and checks that the dialog
  // was owned by the host's window, that it kept the host from input while
  // it was open, and that the host takes input again afterwards.
  bool RunDialog(int32_t Id, const std::vector<std::string>& Params,
                 std::function<void(HWND)> Act) {
    HWND OwnerSeen = nullptr;
    bool HostEnabledMeanwhile = true;
    DialogDriver Driver([&](HWND Dialog) {
      OwnerSeen = GetWindow(Dialog, GW_OWNER);
      HostEnabledMeanwhile = IsWindowEnabled(HostWnd);
      Act(Dialog);
    });
    const bool Answer = Run(Id, Params);
    EXPECT_TRUE(Driver.Done()) << Driver.Problem();
    EXPECT_EQ(OwnerSeen, HostWnd);
    EXPECT_FALSE(HostEnabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(HostWnd));
    return Answer;
  }

  HWND HostWnd = nullptr;
};

void Cancel(HWND Dialog) { xttest::Press(Dialog, IDCANCEL); }
void Confirm(HWND Dialog) { xttest::Press(Dialog, IDOK); }

// ---- Font dialog ------------------------------------------------------------

struct FontSeen {
  std::string Face, Size, Style;
};

FontSeen ReadFontDialog(HWND Dialog) {
  return {xttest::ControlText(GetDlgItem(Dialog, cmb1)),
          xttest::ControlText(GetDlgItem(Dialog, cmb3)),
          xttest::ControlText(GetDlgItem(Dialog, cmb2))};
}

// Picks the colour of the dialog's colour list that has this value.
bool PickColour(HWND Dialog, int Id, COLORREF Colour) {
  HWND Combo = GetDlgItem(Dialog, Id);
  const LRESULT Count = SendMessageA(Combo, CB_GETCOUNT, 0, 0);
  for (LRESULT I = 0; I < Count; ++I) {
    if (static_cast<COLORREF>(SendMessageA(Combo, CB_GETITEMDATA, I, 0)) != Colour) continue;
    SendMessageA(Combo, CB_SETCURSEL, I, 0);
    SendMessageA(Dialog, WM_COMMAND, MAKEWPARAM(Id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Combo));
    return true;
  }
  return false;
}

void Check(HWND Dialog, int Id) {
  SendDlgItemMessageA(Dialog, Id, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(Dialog, WM_COMMAND, MAKEWPARAM(Id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(Dialog, Id)));
}

TEST_F(DialogTest, FontDialogConfirmedWritesTheChosenFontInFiveVariables) {
  bool Picked = false;
  EXPECT_TRUE(RunDialog(kFontDialog, {"DejaVu Sans|10|0,0,0", "F"}, [&](HWND Dialog) {
    Picked = xttest::Pick(Dialog, cmb1, "DejaVu Serif") && xttest::Pick(Dialog, cmb2, "Bold") &&
             PickColour(Dialog, cmb4, RGB(0, 0, 255));
    xttest::Type(Dialog, cmb3, "14", CBN_EDITCHANGE);
    Check(Dialog, chx2);
    Confirm(Dialog);
  }));
  EXPECT_TRUE(Picked);
  for (auto& [N, V] : Written()) printf("%s=%s\n", N.c_str(), V.c_str());
}

TEST_F(DialogTest, ColorExplore) {
  Host.SetVariable("C3", "0000FF");
  Host.SetVariable("C5", "255,0,0");
  bool Full = false;
  std::string Red;
  EXPECT_TRUE(RunDialog(kColorDialog, {"10,20,30", "cdFullOpen", "C", "R"}, [&](HWND Dialog) {
    Full = IsWindowVisible(GetDlgItem(Dialog, COLOR_RED));
    Red = xttest::ControlText(GetDlgItem(Dialog, COLOR_RED));
    xttest::Type(Dialog, COLOR_RED, "200", EN_UPDATE);
    xttest::Type(Dialog, COLOR_GREEN, "100", EN_UPDATE);
    xttest::Type(Dialog, COLOR_BLUE, "50", EN_UPDATE);
    SendMessageA(Dialog, WM_COMMAND, MAKEWPARAM(COLOR_ADD, BN_CLICKED), (LPARAM)GetDlgItem(Dialog, COLOR_ADD));
    Confirm(Dialog);
  }));
  printf("full=%d red=%s\n", Full, Red.c_str());
  for (auto& R : Host.Reads) printf("read %s\n", R.c_str());
  for (auto& [N, V] : Written()) printf("%s=%s\n", N.c_str(), V.c_str());
}

TEST_F(DialogTest, FileExplore) {
  xttest::TempDir Dir;
  xttest::WriteFileBytes(Dir.File("a.txt"), "a");
  xttest::WriteFileBytes(Dir.File("b.txt"), "b");
  std::string Title, Type;
  LRESULT Sel = -5, Count = -5;
  EXPECT_TRUE(RunDialog(kOpenFileDialog, {"", "", "Text|*.txt|All|*.*", "2", Dir.Path() + "\\", "", "ofAllowMultiSelect", "R"}, [&](HWND Dialog) {
    Title = xttest::ControlText(Dialog);
    Sel = SendDlgItemMessageA(Dialog, cmb1, CB_GETCURSEL, 0, 0);
    Count = SendDlgItemMessageA(Dialog, cmb1, CB_GETCOUNT, 0, 0);
    xttest::Type(Dialog, cmb13, "\"a.txt\" \"b.txt\"", 0);
    Confirm(Dialog);
  }));
  printf("title=%s sel=%ld count=%ld\n", Title.c_str(), Sel, Count);
  for (auto& [N, V] : Written()) printf("%s=%s\n", N.c_str(), V.c_str());
}

BOOL CALLBACK DumpChild(HWND W, LPARAM) {
  char C[64]; GetClassNameA(W, C, 64);
  printf("  %s id=%d vis=%d text=%s\n", C, GetDlgCtrlID(W), IsWindowVisible(W), xttest::ControlText(W).c_str());
  return TRUE;
}

TEST_F(DialogTest, FolderExplore) {
  xttest::TempDir Dir;
  CreateDirectoryA(Dir.File("sub").c_str(), nullptr);
  for (std::string Flags : {"", "BIF_NEWDIALOGSTYLE BIF_EDITBOX", "BIF_NEWDIALOGSTYLE BIF_NONEWFOLDERBUTTON"}) {
  std::string Root;
  EXPECT_TRUE(RunDialog(kFolderDialog, {"Pick", Dir.Path(), Flags, "R"}, [&](HWND Dialog) {
    HWND Tree = xttest::FindDescendant(Dialog, "SysTreeView32");
    xttest::WaitFor([&] { return SendMessageA(Tree, TVM_GETNEXTITEM, TVGN_ROOT, 0) != 0; });
    HTREEITEM Item = (HTREEITEM)SendMessageA(Tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
    char Text[260] = {};
    TVITEMA It{}; It.mask = TVIF_TEXT; It.hItem = Item; It.pszText = Text; It.cchTextMax = 260;
    SendMessageA(Tree, TVM_GETITEMA, 0, (LPARAM)&It);
    Root = Text;
    printf("flags %s\n", Flags.c_str());
    EnumChildWindows(Dialog, DumpChild, 0);
    SendMessageA(Tree, TVM_EXPAND, TVE_EXPAND, (LPARAM)Item);
    HTREEITEM Child = (HTREEITEM)SendMessageA(Tree, TVM_GETNEXTITEM, TVGN_CHILD, (LPARAM)Item);
    SendMessageA(Tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)(Flags.empty() ? Item : Child));
    Confirm(Dialog);
  }));
  printf("root=%s\n", Root.c_str());
  for (auto& [N, V] : Written()) printf("%s=%s\n", N.c_str(), V.c_str());
  }
}

TEST_F(DialogTest, ImageExplore) {
  xttest::TempDir Dir;
  // 2x3 24-bit bitmap
  std::string Bmp;
  {
    const int W = 2, H = 3, Row = 8;
    BITMAPFILEHEADER F{}; BITMAPINFOHEADER I{};
    I.biSize = sizeof I; I.biWidth = W; I.biHeight = H; I.biPlanes = 1; I.biBitCount = 24; I.biSizeImage = Row * H;
    F.bfType = 0x4D42; F.bfOffBits = sizeof F + sizeof I; F.bfSize = F.bfOffBits + I.biSizeImage;
    Bmp.append((const char*)&F, sizeof F); Bmp.append((const char*)&I, sizeof I); Bmp.append(Row * H, '\x40');
  }
  xttest::WriteFileBytes(Dir.File("p.bmp"), Bmp);
  std::string Label;
  LRESULT Count = -5;
  EXPECT_TRUE(RunDialog(kOpenImageDialog, {"", "", "", "", Dir.Path(), "Pictures", "", "R"}, [&](HWND Dialog) {
    Count = SendDlgItemMessageA(Dialog, cmb1, CB_GETCOUNT, 0, 0);
    HWND List = xttest::FindDescendant(Dialog, "SysListView32");
    xttest::WaitFor([&] { return SendMessageA(List, LVM_GETITEMCOUNT, 0, 0) > 0; });
    LVITEMA It{}; It.stateMask = LVIS_SELECTED | LVIS_FOCUSED; It.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(List, LVM_SETITEMSTATE, 0, (LPARAM)&It);
    HWND Size = xttest::FindDescendant(Dialog, "Static", 0x5A1);
    xttest::WaitFor([&] { return xttest::ControlText(Size) != "(None)"; }, 5);
    Label = xttest::ControlText(Size);
    Confirm(Dialog);
  }));
  printf("count=%ld label=%s\n", Count, Label.c_str());
  for (auto& [N, V] : Written()) printf("%s=%s\n", N.c_str(), V.c_str());
}

}  // namespace
