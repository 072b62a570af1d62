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
#include "UFileDialogs.h"
#include "UGlobals.h"
#include "UUtilities.h"

namespace {

using xttest::DialogDriver;
using xttest::Writes;

// The numbers under which Run starts the actions.
constexpr int32_t kFontDialog = 43, kColorDialog = 44, kFolderDialog = 45,
                  kOpenFileDialog = 46, kSaveFileDialog = 47, kOpenImageDialog = 48,
                  kSaveImageDialog = 49;

// The host's main window: active on the test's thread, so the dialogs take
// it as their owner.
class DialogTest : public xttest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // Registered once for the whole program, because a second RegisterClassA with the same name
    // fails. The window itself is made anew for each test.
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
  }
  void TearDown() override {
    // HostWnd is still null when SetUp stopped at an assertion, since TearDown runs even then.
    if (HostWnd) DestroyWindow(HostWnd);
  }

  // Runs the action while Act plays the user, and checks that the dialog
  // was owned by the host's window, that it kept the host from input while
  // it was open, and that the host takes input again afterwards.
  bool RunDialog(int32_t Id, const std::vector<std::string>& Params,
                 std::function<void(HWND)> Act) {
    // As the host's message loop would: handle what the last dialog left
    // (activation among it), and have the host's window active.
    MSG Msg;
    while (PeekMessageA(&Msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&Msg);
    // The queue is emptied first, so that a late activation message from the last dialog cannot
    // take the activation away again.
    SetActiveWindow(HostWnd);
    EXPECT_EQ(GetActiveWindow(), HostWnd);
    // Both are written on the driver's thread and read here only after Done() has joined it. They
    // start with values that fail the checks, so a handler that never ran does not pass unnoticed.
    HWND OwnerSeen = nullptr;
    bool HostEnabledMeanwhile = true;
    // The driver has to exist before Run, which does not return until the dialog is closed. The
    // two looks at the windows come before Act, because Act usually ends by closing the dialog.
    DialogDriver Driver([&](HWND Dialog) {
      OwnerSeen = GetWindow(Dialog, GW_OWNER);
      HostEnabledMeanwhile = IsWindowEnabled(HostWnd);
      Act(Dialog);
    });
    const bool Answer = Run(Id, Params);
    // Comes before the other checks, as its join makes the handler's results complete.
    EXPECT_TRUE(Driver.Done()) << Driver.Problem();
    EXPECT_EQ(OwnerSeen, HostWnd);
    EXPECT_FALSE(HostEnabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(HostWnd));
    return Answer;
  }

  HWND HostWnd = nullptr;
};

// Cancel has the signature of a handler, so tests that only cancel pass it to RunDialog directly.
void Cancel(HWND Dialog) { xttest::Press(Dialog, IDCANCEL); }
void Confirm(HWND Dialog) { xttest::Press(Dialog, IDOK); }


// Selects an item of a list in the dialog as a click would; false when the
// list never fills.
bool PickListItem(HWND List, int Index) {
  // The list may fill after the dialog has shown, so an item is only touched once the count
  // exceeds its index.
  if (!xttest::WaitFor([&] { return SendMessageA(List, LVM_GETITEMCOUNT, 0, 0) > Index; }))
    return false;
  // The message carries a plain pointer to this structure, which works because the dialog lives in
  // the test's own process, if on another thread.
  LVITEMA Item{};
  Item.stateMask = Item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(List, LVM_SETITEMSTATE, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(&Item));
  return true;
}

void Check(HWND Dialog, int Id) {
  // BM_SETCHECK changes the mark without a notification, so the click is reported to the dialog
  // separately.
  SendDlgItemMessageA(Dialog, Id, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(Dialog, WM_COMMAND, MAKEWPARAM(Id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(Dialog, Id)));
}

// Pairs each value with the base name and its index: base "F" with two values gives F0 and F1.
// This is the shape in which the font and colour actions write their lists.
Writes Numbered(const std::string& Base, const std::vector<std::string>& Values) {
  Writes Out;
  for (size_t I = 0; I < Values.size(); ++I) Out.emplace_back(Base + std::to_string(I), Values[I]);
  return Out;
}

// ---- Font dialog ----------------------------------------------------------

// Picks the colour of the dialog's colour list that has this value.
bool PickColour(HWND Dialog, int Id, COLORREF Colour) {
  HWND Combo = GetDlgItem(Dialog, Id);
  const LRESULT Count = SendMessageA(Combo, CB_GETCOUNT, 0, 0);
  for (LRESULT I = 0; I < Count; ++I) {
    // The items are compared by their data, which holds the colour value, so the names shown in
    // the list do not matter.
    if (static_cast<COLORREF>(SendMessageA(Combo, CB_GETITEMDATA, I, 0)) != Colour) continue;
    SendMessageA(Combo, CB_SETCURSEL, I, 0);
    SendMessageA(Dialog, WM_COMMAND, MAKEWPARAM(Id, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(Combo));
    return true;
  }
  return false;
}

// The five variables are, in order, colour, face, size, styles and character set. The base name F
// is not written on success and keeps its old value.
TEST_F(DialogTest, FontDialogConfirmedWritesTheChosenFontInFiveVariables) {
  Host.SetVariable("F", "before");
  bool Picked = false;
  EXPECT_TRUE(RunDialog(kFontDialog, {"DejaVu Sans|10|0,0,0", "F"}, [&](HWND Dialog) {
    Picked = xttest::Pick(Dialog, cmb1, "DejaVu Serif") && xttest::Pick(Dialog, cmb2, "Bold") &&
             PickColour(Dialog, cmb4, RGB(0, 0, 255));
    // The size is typed here, hence CBN_EDITCHANGE. The test that keeps the character set picks it
    // from the list instead.
    xttest::Type(Dialog, cmb3, "14", CBN_EDITCHANGE);
    Check(Dialog, chx2);  // underline
    Confirm(Dialog);
  }));
  EXPECT_TRUE(Picked);
  // Another face brings its own character set.
  EXPECT_EQ(Written(), Numbered("F", {"0,0,255", "DejaVu Serif", "14", "Bold+Underline",
                                      "ANSI_CHARSET"}));
  EXPECT_EQ(Host.Value("F"), "before");
}

// Started at a font text and confirmed as it opened: what the dialog
// showed, and what came back.
TEST_F(DialogTest, FontDialogStartsAtTheFontText) {
  // Size and Style are what the dialog shows on opening, and Result is what is written after OK.
  // Underline and strikeout are check boxes rather than styles, so the last case shows "Regular"
  // and still returns both, in the fixed order.
  const struct {
    const char* Text;
    const char* Size;
    const char* Style;
    std::vector<std::string> Result;
  } Cases[] = {
      {"DejaVu Sans|12|255,0,0|Bold+Italic", "12", "Bold Italic",
       {"255,0,0", "DejaVu Sans", "12", "Bold+Italic", "DEFAULT_CHARSET"}},
      {"DejaVu Sans|x|0,0,255", "10", "Regular",
       {"0,0,255", "DejaVu Sans", "10", "", "DEFAULT_CHARSET"}},
      {"DejaVu Sans|12|0,0,0|bold", "12", "Regular",
       {"0,0,0", "DejaVu Sans", "12", "", "DEFAULT_CHARSET"}},
      {"DejaVu Sans|12|0,0,0|Bold|more", "12", "Regular",
       {"0,0,0", "DejaVu Sans", "12", "", "DEFAULT_CHARSET"}},
      // A colour outside the dialog's list stays as it was given.
      {"DejaVu Sans Mono|9|10,20,30|Strikeout+Underline", "9", "Regular",
       {"10,20,30", "DejaVu Sans Mono", "9", "Underline+Strikeout", "DEFAULT_CHARSET"}},
  };
  for (const auto& C : Cases) {
    std::string Face, Size, Style;
    EXPECT_TRUE(RunDialog(kFontDialog, {C.Text, "F"}, [&](HWND Dialog) {
      Face = xttest::ControlText(GetDlgItem(Dialog, cmb1));
      Size = xttest::ControlText(GetDlgItem(Dialog, cmb3));
      Style = xttest::ControlText(GetDlgItem(Dialog, cmb2));
      Confirm(Dialog);
    }));
    // Result[1] serves twice, as the face expected in the dialog and as the face written.
    EXPECT_EQ(Face, C.Result[1]) << C.Text;
    EXPECT_EQ(Size, C.Size) << C.Text;
    EXPECT_EQ(Style, C.Style) << C.Text;
    EXPECT_EQ(Written(), Numbered("F", C.Result)) << C.Text;
  }
}

// Another style, size and effect, but the same face and script: the starting
// font's character set stays.
TEST_F(DialogTest, FontDialogStyleAndSizeAloneKeepTheCharacterSet) {
  // The face is left alone on purpose: in the test above, choosing another one turned the
  // character set into ANSI_CHARSET.
  bool Picked = false;
  EXPECT_TRUE(RunDialog(kFontDialog, {"DejaVu Sans|10|0,0,0", "F"}, [&](HWND Dialog) {
    Picked = xttest::Pick(Dialog, cmb2, "Bold") && xttest::Pick(Dialog, cmb3, "14");
    Check(Dialog, chx1);
    Confirm(Dialog);
  }));
  EXPECT_TRUE(Picked);
  EXPECT_EQ(Written(), Numbered("F", {"0,0,0", "DejaVu Sans", "14", "Bold+Strikeout",
                                      "DEFAULT_CHARSET"}));
}

// Two parts are too few for a font text, so "DejaVu Serif|12" is ignored altogether. The default
// face depends on the system, and F1 is therefore compared with what the dialog showed.
TEST_F(DialogTest, FontDialogWithTwoPartsStartsAtTheDefaultFont) {
  std::string Face;
  EXPECT_TRUE(RunDialog(kFontDialog, {"DejaVu Serif|12", "F"}, [&](HWND Dialog) {
    Face = xttest::ControlText(GetDlgItem(Dialog, cmb1));
    Confirm(Dialog);
  }));
  EXPECT_NE(Face, "DejaVu Serif");
  ASSERT_EQ(Written().size(), 5u);
  // The window-text colour as the colour it stands for, and the default
  // character set, since the user picked neither.
  EXPECT_EQ(Wrote("F0"), xt::FormatHostColor(GetSysColor(COLOR_WINDOWTEXT)));
  EXPECT_EQ(Wrote("F1"), Face);
  EXPECT_EQ(Wrote("F3"), "");
  EXPECT_EQ(Wrote("F4"), "DEFAULT_CHARSET");
}

// Cancelling is no failure of the action, which still answers true. It writes one variable, the
// plain base name, and F0 from an earlier run stays.
TEST_F(DialogTest, FontDialogCancelledWritesFalseIntoTheBaseName) {
  Host.SetVariable("F0", "old");
  EXPECT_TRUE(RunDialog(kFontDialog, {"DejaVu Sans|12|0,0,0", "F"}, Cancel));
  EXPECT_EQ(Written(), (Writes{{"F", "False"}}));
  EXPECT_EQ(Host.Value("F0"), "old");
}

// ---- Colour dialog --------------------------------------------------------

TEST_F(DialogTest, ColorDialogCarriesTheCustomColoursInAndOut) {
  Host.SetVariable("C3", "0000FF");
  Host.SetVariable("C5", "255,0,0");  // no hexadecimal colour: an empty slot
  // The parameters are the starting colour, the option words, the base name of the custom colours
  // and the result variable.
  EXPECT_TRUE(RunDialog(kColorDialog, {"10,20,30", "cdFullOpen", "C", "R"}, [&](HWND Dialog) {
    // The three fields have to be set before COLOR_ADD is pressed, because that button stores the
    // current colour.
    xttest::Type(Dialog, COLOR_RED, "200", EN_UPDATE);
    xttest::Type(Dialog, COLOR_GREEN, "100", EN_UPDATE);
    xttest::Type(Dialog, COLOR_BLUE, "50", EN_UPDATE);
    xttest::Press(Dialog, COLOR_ADD);  // into the first custom slot
    Confirm(Dialog);
  }));
  std::vector<std::string> Reads;
  for (int I = 0; I < 16; ++I) Reads.push_back("C" + std::to_string(I));
  // All sixteen slots are read, in order, whether or not the variable exists.
  EXPECT_EQ(Host.Reads, Reads);
  std::vector<std::string> Slots(16, "FFFFFFFF");
  // Blue comes first in the hexadecimal text: 50, 100, 200 are 32, 64, C8. Slot 5 held no valid
  // colour and so comes back as FFFFFFFF like the unused ones.
  Slots[0] = "3264C8";
  Slots[3] = "0000FF";
  // The result is written first and the sixteen custom colours after it.
  Writes Expected{{"R", "200,100,50"}};
  for (const auto& W : Numbered("C", Slots)) Expected.push_back(W);
  EXPECT_EQ(Written(), Expected);
}

// An empty, blank or unreadable starting colour opens the dialog at black instead of making the
// action fail.
TEST_F(DialogTest, ColorDialogStartsAtTheStartingColour) {
  const struct {
    const char* Start;
    const char* Red;
    const char* Result;
  } Cases[] = {
      {"10,20,30", "10", "10,20,30"},
      {"", "0", "0,0,0"},
      {"  ", "0", "0,0,0"},
      {"-1,0,0", "0", "0,0,0"},
      {"red", "0", "0,0,0"},
  };
  for (const auto& C : Cases) {
    std::string Red;
    EXPECT_TRUE(RunDialog(kColorDialog, {C.Start, "", " ", "R"}, [&](HWND Dialog) {
      Red = xttest::ControlText(GetDlgItem(Dialog, COLOR_RED));
      Confirm(Dialog);
    }));
    EXPECT_EQ(Red, C.Red) << C.Start;
    // A blank custom-colour name: nothing read, nothing written beside R.
    EXPECT_TRUE(Host.Reads.empty()) << C.Start;
    EXPECT_EQ(Written(), (Writes{{"R", C.Result}})) << C.Start;
  }
}

// Each cancelled: "False" into the result, the custom colours untouched.
TEST_F(DialogTest, ColorDialogOptionWordsAndCancel) {
  // FullOpen tells whether the custom half is visible at the start, CanOpen whether the button
  // that opens it is enabled. With cdFullOpen the button is disabled because there is nothing left
  // to open.
  const struct {
    const char* Words;
    bool FullOpen;
    bool CanOpen;
  } Cases[] = {
      {"", false, true},
      {"cdfullopen", false, true},
      {"cdSolidColor,cdFullOpen", true, false},
      {"cdPreventFullOpen", false, false},
  };
  Host.SetVariable("C3", "0000FF");
  for (const auto& C : Cases) {
    bool FullOpen = false, CanOpen = false;
    EXPECT_TRUE(RunDialog(kColorDialog, {"1,2,3", C.Words, "C", "R"}, [&](HWND Dialog) {
      FullOpen = IsWindowVisible(GetDlgItem(Dialog, COLOR_RED));
      CanOpen = IsWindowEnabled(GetDlgItem(Dialog, COLOR_MIX));
      Cancel(Dialog);
    }));
    EXPECT_EQ(FullOpen, C.FullOpen) << C.Words;
    EXPECT_EQ(CanOpen, C.CanOpen) << C.Words;
    EXPECT_EQ(Written(), (Writes{{"R", "False"}})) << C.Words;
  }
  EXPECT_EQ(Host.Value("C3"), "0000FF");
}

// ---- Folder dialog --------------------------------------------------------

std::string TreeItemText(HWND Tree, HTREEITEM Item) {
  char Text[MAX_PATH] = {};
  TVITEMA It{};
  It.mask = TVIF_TEXT;
  It.hItem = Item;
  It.pszText = Text;
  It.cchTextMax = sizeof Text;
  SendMessageA(Tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&It));
  return Text;
}

TEST_F(DialogTest, FolderDialogRootsTheTreeAtAnExistingStartFolder) {
  xttest::TempDir Dir;
  ASSERT_TRUE(CreateDirectoryA(Dir.File("sub").c_str(), nullptr));
  // The tree shows a folder by its last name only, so the part after the last backslash is what
  // the root must read.
  const std::string DirName = Dir.Path().substr(Dir.Path().rfind('\\') + 1);
  // An empty Result marks a case that is cancelled. A missing or blank start folder leaves the
  // tree rooted at the desktop, and the lower-case "bif_editbox" brings no edit box.
  const struct {
    std::string Start;
    const char* Flags;
    bool PickSub;
    std::string Root;
    bool EditBox;
    std::string Result;
  } Cases[] = {
      {Dir.Path(), "", false, DirName, false, Dir.Path()},
      {Dir.Path(), "BIF_NEWDIALOGSTYLE BIF_EDITBOX", true, DirName, true, Dir.File("sub")},
      {Dir.Path(), "BIF_NEWDIALOGSTYLEbif_editbox", true, DirName, false, Dir.File("sub")},
      {Dir.File("missing"), "", false, "Desktop", false, ""},
      {"   ", "", false, "Desktop", false, ""},
  };
  for (const auto& C : Cases) {
    std::string Root, Title;
    bool EditBox = false;
    EXPECT_TRUE(RunDialog(kFolderDialog, {"Choose one", C.Start, C.Flags, "R"}, [&](HWND Dialog) {
      HWND Tree = xttest::FindDescendant(Dialog, "SysTreeView32");
      // The tree may still be empty when the dialog shows. The answer is not checked here, since a
      // missing root fails the comparison of Root later.
      xttest::WaitFor([&] { return SendMessageA(Tree, TVM_GETNEXTITEM, TVGN_ROOT, 0) != 0; });
      const auto Top = reinterpret_cast<HTREEITEM>(SendMessageA(Tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
      Root = TreeItemText(Tree, Top);
      Title = xttest::ControlText(GetDlgItem(Dialog, 0x3742));
      HWND Edit = xttest::FindDescendant(Dialog, "Edit");
      // FindDescendant finds hidden controls too, so visibility is asked for separately.
      EditBox = Edit && IsWindowVisible(Edit);
      if (C.Result.empty()) return Cancel(Dialog);
      HTREEITEM Pick = Top;
      if (C.PickSub) {
        // The tree adds a folder's children when it is expanded, so the child is asked for only
        // afterwards. "sub" is the sole folder in Dir and thus the first child.
        SendMessageA(Tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(Top));
        Pick = reinterpret_cast<HTREEITEM>(
            SendMessageA(Tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(Top)));
      }
      SendMessageA(Tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(Pick));
      Confirm(Dialog);
    }));
    EXPECT_EQ(Root, C.Root) << C.Start << " " << C.Flags;
    EXPECT_EQ(Title, "Choose one");
    EXPECT_EQ(EditBox, C.EditBox) << C.Flags;
    EXPECT_EQ(Written(), (Writes{{"R", C.Result.empty() ? "False" : C.Result}}))
        << C.Start << " " << C.Flags;
  }
}

// ---- File dialogs ---------------------------------------------------------

class FileDialogTest : public DialogTest {
 protected:
  // Dir is a member, so every test starts with a folder of its own that holds just these two
  // files.
  void SetUp() override {
    DialogTest::SetUp();
    xttest::WriteFileBytes(Dir.File("a.txt"), "a");
    xttest::WriteFileBytes(Dir.File("b.txt"), "b");
  }
  // The eight parameters with the start folder, the option words and the
  // result variable R; the rest from the arguments.
  std::vector<std::string> Params(const std::string& Words, const std::string& Filter = "",
                                  const std::string& Index = "", const std::string& Ext = "",
                                  const std::string& Title = "") {
    // By index: 0 file name, 1 default extension, 2 filter, 3 filter index, 4 start folder, 5
    // title, 6 option words, 7 result variable. Tests that need another name or folder overwrite
    // P[0] or P[4], so this order must stay.
    return {"", Ext, Filter, Index, Dir.Path() + "\\", Title, Words, "R"};
  }
  // Types into the name box and presses OK.
  static std::function<void(HWND)> Choose(const std::string& Names) {
    // Names is captured by value because the handler runs long after Choose has returned, when a
    // temporary argument would be gone.
    return [Names](HWND Dialog) {
      xttest::Type(Dialog, cmb13, Names, 0);
      Confirm(Dialog);
    };
  }
  xttest::TempDir Dir;
};

TEST_F(FileDialogTest, ChosenFilesAsOnePathOrNumberedPaths) {
  const std::string A = Dir.File("a.txt"), B = Dir.File("b.txt");
  // The option word, not the number of files, decides the form: with ofAllowMultiSelect even a
  // single file goes to R0, and without it the path goes to R. The paths follow the order in which
  // the names were typed. The save dialogs ignore the word and write R.
  const struct {
    int32_t Id;
    const char* Words;
    const char* Typed;
    Writes Result;
  } Cases[] = {
      {kOpenFileDialog, "", "a.txt", {{"R", A}}},
      {kOpenFileDialog, "ofAllowMultiSelect ofFileMustExist", "\"a.txt\" \"b.txt\"", {{"R0", A}, {"R1", B}}},
      {kOpenFileDialog, "ofAllowMultiSelect ofFileMustExist", "b.txt", {{"R0", B}}},
      {kOpenFileDialog, "ofallowmultiselect", "a.txt", {{"R", A}}},
      {kOpenFileDialog, "ofNoChangeDirofAllowMultiSelect", "\"b.txt\" \"a.txt\"", {{"R0", B}, {"R1", A}}},
      {kOpenImageDialog, "ofAllowMultiSelect", "\"a.txt\" \"b.txt\"", {{"R0", A}, {"R1", B}}},
      {kOpenImageDialog, "", "b.txt", {{"R", B}}},
      // Not a save word: one path.
      {kSaveFileDialog, "ofAllowMultiSelect", "c.txt", {{"R", Dir.File("c.txt")}}},
      {kSaveImageDialog, "ofAllowMultiSelect", "c.bmp", {{"R", Dir.File("c.bmp")}}},
  };
  for (const auto& C : Cases) {
    Host.SetVariable("R", "before");
    EXPECT_TRUE(RunDialog(C.Id, Params(C.Words), Choose(C.Typed)));
    EXPECT_EQ(Written(), C.Result) << C.Id << " " << C.Words << " " << C.Typed;
  }
}

TEST_F(FileDialogTest, ClassicDialogWithOldStyleWord) {
  // One file chosen in a folder with a blank in its name: its full path,
  // not pieces of it.
  const std::string Folder = Dir.File("my folder");
  ASSERT_TRUE(CreateDirectoryA(Folder.c_str(), nullptr));
  xttest::WriteFileBytes(Folder + "\\long name.txt", "l");
  for (const char* Words : {"ofOldStyleDialog", "ofOldStyleDialog ofAllowMultiSelect"}) {
    for (const char* Name : {"a.txt", "long name.txt"}) {
      std::vector<std::string> P = Params(Words);
      // The first letter tells the two names apart; "long name.txt" lies in the folder with the
      // blank.
      if (Name[0] == 'l') P[4] = Folder;
      bool Classic = false;
      EXPECT_TRUE(RunDialog(kOpenFileDialog, P, [&](HWND Dialog) {
        // The classic dialog is recognised by its controls: the name box is edt1, and the cmb13 of
        // the Explorer style is absent.
        Classic = GetDlgItem(Dialog, edt1) && !GetDlgItem(Dialog, cmb13);
        xttest::Type(Dialog, edt1, Name, 0);
        Confirm(Dialog);
      }));
      EXPECT_TRUE(Classic) << Words;
      // The classic dialog of this platform gives the one file's long path.
      const bool Multi = std::string(Words).find("Multi") != std::string::npos;
      const std::string Path = (Name[0] == 'l' ? Folder : Dir.Path()) + "\\" + Name;
      EXPECT_EQ(Written(), (Writes{{Multi ? "R0" : "R", Path}})) << Words << " " << Name;
    }
  }
}

TEST_F(FileDialogTest, StartingFileNameStandsInTheNameBox) {
  for (int32_t Id : {kOpenFileDialog, kSaveImageDialog}) {
    std::vector<std::string> P = Params("");
    P[0] = "b.txt";
    std::string Shown;
    EXPECT_TRUE(RunDialog(Id, P, [&](HWND Dialog) {
      Shown = xttest::ControlText(GetDlgItem(Dialog, cmb13));
      Confirm(Dialog);
    }));
    EXPECT_EQ(Shown, "b.txt") << Id;
    EXPECT_EQ(Written(), (Writes{{"R", Dir.File("b.txt")}})) << Id;
  }
}

// "new" with the extension "txt" comes back as new.txt. The file does not exist, which a save
// dialog accepts without ofFileMustExist.
TEST_F(FileDialogTest, DefaultExtensionIsAddedToATypedName) {
  for (int32_t Id : {kSaveFileDialog, kSaveImageDialog}) {
    EXPECT_TRUE(RunDialog(Id, Params("", "", "", "txt"), Choose("new")));
    EXPECT_EQ(Written(), (Writes{{"R", Dir.File("new.txt")}})) << Id;
  }
}

TEST_F(FileDialogTest, FilterTitleAndFilterIndex) {
  // Index counts from 1 and the combo box from 0, so "2" selects item 1. A text that is no number,
  // or an empty one, selects the first filter. With no filter at all the count is 0 and the
  // selection is -1, which is CB_ERR.
  const struct {
    int32_t Id;
    const char* Filter;
    const char* Index;
    const char* Title;
    LRESULT Count;
    LRESULT Selected;
    const char* Caption;
  } Cases[] = {
      {kOpenFileDialog, "Text|*.txt|All|*.*", "2", "Pick a file", 2, 1, "Pick a file"},
      {kOpenFileDialog, "Text|*.txt|All|*.*", "x", "", 2, 0, "Open"},
      {kSaveFileDialog, "Text|*.txt|All|*.*", "", "", 2, 0, "Save As"},
      {kOpenFileDialog, "Text|*.txt|All", "1", "", 1, 0, "Open"},
      // Out of range: the dialog takes the first.
      {kOpenFileDialog, "Text|*.txt|All|*.*", "99", "", 2, 0, "Open"},
      {kOpenFileDialog, "Text|*.txt|All|*.*", "-1", "", 2, 0, "Open"},
      // The picture members show no filter when given none.
      {kOpenImageDialog, "", "1", "", 0, -1, "Open"},
      {kSaveImageDialog, "Bitmaps|*.bmp", "1", "Save a picture", 1, 0, "Save a picture"},
  };
  for (const auto& C : Cases) {
    // Neither message returns -2 here, so a handler that never ran cannot look like an empty list.
    LRESULT Count = -2, Selected = -2;
    std::string Caption;
    EXPECT_TRUE(RunDialog(C.Id, Params("", C.Filter, C.Index, "", C.Title), [&](HWND Dialog) {
      Count = SendDlgItemMessageA(Dialog, cmb1, CB_GETCOUNT, 0, 0);
      Selected = SendDlgItemMessageA(Dialog, cmb1, CB_GETCURSEL, 0, 0);
      Caption = xttest::ControlText(Dialog);
      Cancel(Dialog);
    }));
    EXPECT_EQ(Count, C.Count) << C.Filter;
    EXPECT_EQ(Selected, C.Selected) << C.Filter << " " << C.Index;
    EXPECT_EQ(Caption, C.Caption);
    EXPECT_EQ(Written(), (Writes{{"R", "False"}}));
  }
}

// Builds a 24-bit bitmap in memory. Rows are padded to a multiple of four bytes: a width of 5
// needs 15, and (15 + 3) & ~3 makes it 16. With a height of 3 that is 48 bytes of pixels after 14
// + 40 bytes of headers, 102 in all.
std::string BitmapFile(int Width, int Height) {
  const int Row = (Width * 3 + 3) & ~3;
  BITMAPINFOHEADER Info{};
  Info.biSize = sizeof Info;
  Info.biWidth = Width;
  Info.biHeight = Height;
  Info.biPlanes = 1;
  Info.biBitCount = 24;
  Info.biSizeImage = static_cast<DWORD>(Row * Height);
  BITMAPFILEHEADER File{};
  // The letters "BM" in little-endian order, the mark of a bitmap file.
  File.bfType = 0x4D42;
  File.bfOffBits = sizeof File + sizeof Info;
  File.bfSize = File.bfOffBits + Info.biSizeImage;
  std::string Bytes(reinterpret_cast<const char*>(&File), sizeof File);
  Bytes.append(reinterpret_cast<const char*>(&Info), sizeof Info);
  Bytes.append(Info.biSizeImage, '\x40');
  return Bytes;
}

TEST_F(FileDialogTest, PictureMembersPreviewTheSelectedPicture) {
  xttest::WriteFileBytes(Dir.File("p.bmp"), BitmapFile(5, 3));
  for (int32_t Id : {kOpenImageDialog, kSaveImageDialog}) {
    std::string Before, After;
    EXPECT_TRUE(RunDialog(Id, Params("", "Bitmaps|*.bmp"), [&](HWND Dialog) {
      HWND Size = xttest::FindDescendant(Dialog, "Static", 0x5A1);
      Before = xttest::ControlText(Size);
      // The filter hides a.txt and b.txt, so item 0 is p.bmp. Selecting it also puts its name into
      // the name box, which is why OK returns it without any typing.
      if (PickListItem(xttest::FindDescendant(Dialog, "SysListView32"), 0))
        xttest::WaitFor([&] { return xttest::ControlText(Size) != Before; }, 10);
      // Read after the wait however that ended, so a failure shows the text that was there.
      After = xttest::ControlText(Size);
      Confirm(Dialog);
    }));
    EXPECT_EQ(Before, "(None)") << Id;
    EXPECT_EQ(After, "5 x 3") << Id;
    EXPECT_EQ(Written(), (Writes{{"R", Dir.File("p.bmp")}})) << Id;
  }
}

TEST_F(FileDialogTest, CancelledWritesFalse) {
  for (int32_t Id : {kOpenFileDialog, kSaveFileDialog, kOpenImageDialog, kSaveImageDialog}) {
    Host.SetVariable("R0", "old");
    std::vector<std::string> P = Params("ofAllowMultiSelect");
    // A start folder that does not exist must not keep the dialog from opening. On cancel, "False"
    // goes to R itself even with ofAllowMultiSelect, and R0 is left alone.
    P[4] = Dir.File("missing") + "\\";
    EXPECT_TRUE(RunDialog(Id, P, Cancel));
    EXPECT_EQ(Written(), (Writes{{"R", "False"}})) << Id;
    EXPECT_EQ(Host.Value("R0"), "old");
  }
}

// More files than the name buffer holds: a clear failure, not a list cut
// short. The routine is called directly with a small buffer; its writes
// reach the host through this program's own copy of the callback table.
TEST_F(FileDialogTest, SelectionTooLargeForTheBufferIsReported) {
  // The callback is global to the program, so the old one is kept and put back as soon as the
  // routine returns, before any check.
  const xt::TSetVarProc Saved = xt::SetVarProc;
  xt::SetVarProc = xthost::TomeHost::SetVarCallback;
  const std::string Folder = Dir.Path() + "\\";
  bool Answer = false;
  xttest::DialogDriver Driver(Choose("\"a.txt\" \"b.txt\""));
  Host.ClearRecords();
  // The last argument is the buffer size. The folder path, a zero, two names of five letters with
  // a zero each and the final zero need the path's length plus 14 bytes, and only 8 are granted.
  // The action still answers true: it writes the reason into LastError first and then "False" into
  // R.
  Answer = xt::RunFileDialog(xt::TFileDialogMember::OpenFile, "", "", "", "", Folder.c_str(), "",
                             "ofAllowMultiSelect", "R", Dir.Path().size() + 8);
  xt::SetVarProc = Saved;
  EXPECT_TRUE(Driver.Done()) << Driver.Problem();
  EXPECT_TRUE(Answer);
  EXPECT_EQ(Written(), (Writes{{"LastError", "Too many files were selected"}, {"R", "False"}}));
}

}  // namespace
