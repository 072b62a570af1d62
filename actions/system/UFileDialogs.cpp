// The file-dialog family over GetOpenFileNameA and GetSaveFileNameA, with a
// picture preview of its own for the two image members.
#include "UFileDialogs.h"

#include <windows.h>
#include <cderr.h>
#include <commdlg.h>
#include <dlgs.h>
#include <ocidl.h>
#include <olectl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "UDialogCommon.h"
#include "UOwned.h"
#include "UUtilities.h"
#include "UWholeSplit.h"

namespace xt {

namespace {

// The members as bits, for the columns of the word table.
constexpr uint8_t Bit(TFileDialogMember M) { return uint8_t(1u << uint8_t(M)); }
constexpr uint8_t kOpenFile = Bit(TFileDialogMember::OpenFile);
constexpr uint8_t kOpenImage = Bit(TFileDialogMember::OpenImage);
constexpr uint8_t kSaveFile = Bit(TFileDialogMember::SaveFile);
constexpr uint8_t kSaveImage = Bit(TFileDialogMember::SaveImage);
constexpr uint8_t kAll = kOpenFile | kOpenImage | kSaveFile | kSaveImage;
constexpr uint8_t kOpen = kOpenFile | kOpenImage;
constexpr uint8_t kSave = kSaveFile | kSaveImage;

struct TFileOptionWord {
  std::string_view Word;
  uint8_t Members;
  uint32_t Flag;
  uint32_t FlagEx;
};

// "ofOldStyleDialog" takes the explorer style away instead of adding a flag.
constexpr std::string_view kOldStyleWord = "ofOldStyleDialog";

constexpr TFileOptionWord kFileOptionWords[] = {
    {"ofOverwritePrompt", kSave, OFN_OVERWRITEPROMPT, 0},
    {"ofNoChangeDir", kAll, OFN_NOCHANGEDIR, 0},
    {"ofNoValidate", kAll, OFN_NOVALIDATE, 0},
    {"ofAllowMultiSelect", kOpen, OFN_ALLOWMULTISELECT, 0},
    {"ofPathMustExist", kOpen, OFN_PATHMUSTEXIST, 0},
    {"ofFileMustExist", kOpen, OFN_FILEMUSTEXIST, 0},
    {"ofCreatePrompt", kOpen, OFN_CREATEPROMPT, 0},
    {"ofShareAware", kAll, OFN_SHAREAWARE, 0},
    {"ofNoReadOnlyReturn", kAll, OFN_NOREADONLYRETURN, 0},
    {"ofNoTestFileCreate", kAll, OFN_NOTESTFILECREATE, 0},
    {"ofNoNetworkButton", kAll, OFN_NONETWORKBUTTON, 0},
    {"ofNoLongNames", kAll, OFN_NOLONGNAMES, 0},
    {"ofNoDereferenceLinks", kAll, OFN_NODEREFERENCELINKS, 0},
    {"ofEnableIncludeNotify", kOpenFile, OFN_ENABLEINCLUDENOTIFY, 0},
    {"ofEnableSizing", kOpenImage | kSave, OFN_ENABLESIZING, 0},
    {"ofDontAddToRecent", kAll, OFN_DONTADDTORECENT, 0},
    {"ofForceShowHidden", kAll, OFN_FORCESHOWHIDDEN, 0},
    {"ofExNoPlacesBar", kAll, 0, OFN_EX_NOPLACESBAR},
};

bool Contains(std::string_view Text, std::string_view Word) {
  return Text.find(Word) != std::string_view::npos;
}

bool IsImageMember(TFileDialogMember M) {
  return M == TFileDialogMember::OpenImage || M == TFileDialogMember::SaveImage;
}

// ---- The picture preview --------------------------------------------------
// A child dialog of our own below the standard controls' place (stc32), with
// an owner-drawn frame for the picture and a line for its size.

constexpr WORD kPreviewFrameId = 0x5A0;
constexpr WORD kPreviewSizeId = 0x5A1;
constexpr char kPreviewProp[] = "xtUtil.PicturePreview";
// Pictures larger than this are not read for the preview.
constexpr DWORD kMaxPreviewBytes = 64u * 1024 * 1024;

struct TPicturePreview {
  TComPtr<IPicture> Picture;
  std::string Path;
};

// A dialog template in memory: DWORD-aligned records of words.
class TTemplateWriter {
 public:
  void Dialog(DWORD Style, short Cx, short Cy, WORD Items) {
    Dword(Style);
    Dword(0);  // extended style
    Words.push_back(Items);
    Short(0), Short(0), Short(Cx), Short(Cy);
    Words.insert(Words.end(), {0, 0, 0});  // no menu, default class, no title
  }
  void Item(DWORD Style, short X, short Y, short Cx, short Cy, WORD Id) {
    while (Words.size() % 2) Words.push_back(0);
    Dword(Style);
    Dword(0);
    Short(X), Short(Y), Short(Cx), Short(Cy);
    Words.push_back(Id);
    Words.insert(Words.end(), {0xFFFF, 0x0082});  // the static class
    Words.push_back(0);                            // no text
    Words.push_back(0);                            // no creation data
  }
  // A fixed global block with the template, as the dialog asks for it.
  TGlobalBlock Block() const {
    const size_t Bytes = Words.size() * sizeof(WORD);
    TGlobalBlock B(GlobalAlloc(GMEM_FIXED, Bytes));
    if (B) std::memcpy(B.Get(), Words.data(), Bytes);
    return B;
  }

 private:
  std::vector<WORD> Words;
  void Dword(DWORD V) {
    Words.push_back(LOWORD(V));
    Words.push_back(HIWORD(V));
  }
  void Short(short V) { Words.push_back(static_cast<WORD>(V)); }
};

TGlobalBlock PreviewTemplate() {
  TTemplateWriter T;
  T.Dialog(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | DS_3DLOOK | DS_CONTROL, 330, 150, 3);
  T.Item(WS_CHILD, 0, 0, 200, 150, stc32);
  T.Item(WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, 205, 12, 120, 110, kPreviewFrameId);
  T.Item(WS_CHILD | WS_VISIBLE | SS_CENTER, 205, 126, 120, 10, kPreviewSizeId);
  return T.Block();
}

TComPtr<IPicture> LoadPicture(const std::string& Path) {
  TComPtr<IPicture> Picture;
  THandle File(CreateFileA(Path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!File) return Picture;
  const DWORD Size = GetFileSize(File.Get(), nullptr);
  if (Size == 0 || Size == INVALID_FILE_SIZE || Size > kMaxPreviewBytes) return Picture;
  TGlobalBlock Data(GlobalAlloc(GMEM_MOVEABLE, Size));
  if (!Data) return Picture;
  DWORD Read = 0;
  {
    TGlobalLock Lock(Data.Get());
    if (!Lock || !ReadFile(File.Get(), Lock.Get(), Size, &Read, nullptr) || Read != Size)
      return Picture;
  }
  TComPtr<IStream> Stream;
  // The stream frees the block when it goes.
  if (FAILED(CreateStreamOnHGlobal(Data.Get(), TRUE, Stream.Receive()))) return Picture;
  Data.Release();
  if (FAILED(OleLoadPicture(Stream.Get(), static_cast<LONG>(Size), FALSE, IID_IPicture,
                            Picture.ReceiveVoid())))
    Picture.Reset();
  return Picture;
}

int HimetricToPixels(OLE_XSIZE_HIMETRIC Himetric, int Dpi) {
  return MulDiv(static_cast<int>(Himetric), Dpi, 2540);
}

void ShowPicture(HWND Child, TPicturePreview& Preview, const std::string& Path) {
  if (Path == Preview.Path) return;
  Preview.Path = Path;
  Preview.Picture = FileExists(Path) ? LoadPicture(Path) : TComPtr<IPicture>();
  std::string SizeText = "(None)";
  if (Preview.Picture) {
    OLE_XSIZE_HIMETRIC W = 0;
    OLE_YSIZE_HIMETRIC H = 0;
    Preview.Picture->get_Width(&W);
    Preview.Picture->get_Height(&H);
    SizeText = std::to_string(HimetricToPixels(W, 96)) + " x " +
               std::to_string(HimetricToPixels(H, 96));
  }
  SetDlgItemTextA(Child, kPreviewSizeId, SizeText.c_str());
  InvalidateRect(GetDlgItem(Child, kPreviewFrameId), nullptr, TRUE);
}

void DrawPicture(const DRAWITEMSTRUCT& Item, const TPicturePreview& Preview) {
  RECT Box = Item.rcItem;
  FillRect(Item.hDC, &Box, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(Item.hDC, &Box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  if (!Preview.Picture) return;
  OLE_XSIZE_HIMETRIC W = 0;
  OLE_YSIZE_HIMETRIC H = 0;
  Preview.Picture->get_Width(&W);
  Preview.Picture->get_Height(&H);
  const int BoxW = Box.right - Box.left, BoxH = Box.bottom - Box.top;
  int PicW = std::max(1, HimetricToPixels(W, 96)), PicH = std::max(1, HimetricToPixels(H, 96));
  // Shrunk to fit, never enlarged, kept in proportion and centred.
  if (PicW > BoxW || PicH > BoxH) {
    if (static_cast<long long>(PicW) * BoxH > static_cast<long long>(PicH) * BoxW) {
      PicH = std::max(1, static_cast<int>(static_cast<long long>(PicH) * BoxW / PicW));
      PicW = BoxW;
    } else {
      PicW = std::max(1, static_cast<int>(static_cast<long long>(PicW) * BoxH / PicH));
      PicH = BoxH;
    }
  }
  const int X = Box.left + (BoxW - PicW) / 2, Y = Box.top + (BoxH - PicH) / 2;
  Preview.Picture->Render(Item.hDC, X, Y, PicW, PicH, 0, H, W, -H, nullptr);
}

UINT_PTR CALLBACK PreviewHook(HWND Child, UINT Message, WPARAM, LPARAM L) {
  switch (Message) {
    case WM_INITDIALOG: {
      const auto* Ofn = reinterpret_cast<const OPENFILENAMEA*>(L);
      SetPropA(Child, kPreviewProp, reinterpret_cast<HANDLE>(Ofn->lCustData));
      // The size line in the dialog's own font.
      const LRESULT Font = SendMessageA(GetParent(Child), WM_GETFONT, 0, 0);
      SendDlgItemMessageA(Child, kPreviewSizeId, WM_SETFONT, static_cast<WPARAM>(Font), FALSE);
      SetDlgItemTextA(Child, kPreviewSizeId, "(None)");
      return TRUE;
    }
    case WM_NCDESTROY:
      RemovePropA(Child, kPreviewProp);
      return 0;
    case WM_NOTIFY: {
      auto* Preview = static_cast<TPicturePreview*>(GetPropA(Child, kPreviewProp));
      const auto* Note = reinterpret_cast<const OFNOTIFYA*>(L);
      if (!Preview || Note->hdr.code != CDN_SELCHANGE) return 0;
      char Path[MAX_PATH * 2] = {};
      const LRESULT Length = SendMessageA(GetParent(Child), CDM_GETFILEPATH,
                                          sizeof Path, reinterpret_cast<LPARAM>(Path));
      // Nothing may unwind through the dialog's own frames: a preview that
      // runs out of memory is not shown.
      try {
        ShowPicture(Child, *Preview, Length > 0 ? std::string(Path) : std::string());
      } catch (const std::bad_alloc&) {
        Preview->Picture.Reset();
        Preview->Path.clear();
      }
      return 0;
    }
    case WM_DRAWITEM: {
      const auto* Preview = static_cast<TPicturePreview*>(GetPropA(Child, kPreviewProp));
      const auto* Item = reinterpret_cast<const DRAWITEMSTRUCT*>(L);
      if (!Preview || Item->CtlID != kPreviewFrameId) return 0;
      DrawPicture(*Item, *Preview);
      return TRUE;
    }
  }
  return 0;
}

// Windows shows the classic dialog only to callers that hook it (or select
// several files); this hook leaves everything to the dialog.
UINT_PTR CALLBACK ClassicHook(HWND, UINT Message, WPARAM, LPARAM) {
  return Message == WM_INITDIALOG ? TRUE : 0;
}

}  // namespace

TFileDialogFlags FileDialogFlags(TFileDialogMember Member, std::string_view Words) {
  TFileDialogFlags Result;
  Result.Flags = OFN_HIDEREADONLY;
  if (!Contains(Words, kOldStyleWord)) Result.Flags |= OFN_EXPLORER;
  const uint8_t Mine = Bit(Member);
  for (const TFileOptionWord& W : kFileOptionWords) {
    if (!(W.Members & Mine) || !Contains(Words, W.Word)) continue;
    Result.Flags |= W.Flag;
    Result.FlagsEx |= W.FlagEx;
  }
  return Result;
}

bool CanMultiSelect(TFileDialogMember Member) {
  return Member == TFileDialogMember::OpenFile || Member == TFileDialogMember::OpenImage;
}

std::string FileDialogFilter(std::string_view Text) {
  if (Text.empty()) return {};
  // A second byte 0x7C of a double-byte character is no "|".
  TArrayStrings Parts = SplitStringWhole("|", Text, IsAnsiLeadByte);
  if (Parts.size() % 2) Parts.pop_back();
  if (Parts.empty()) return {};
  std::string List;
  for (const std::string& Part : Parts) {
    List += Part;
    List += '\0';
  }
  List += '\0';
  return List;
}

namespace {

// True when the last byte of Path is a backslash of its own, not the second
// byte of a double-byte character.
bool EndsInBackslash(std::string_view Path) {
  return !Path.empty() && Path.back() == '\\' && LastPathDelimiter(Path) == Path.size() - 1;
}

}  // namespace

std::string FileDialogStartFolder(std::string_view Folder) {
  if (EndsInBackslash(Folder) && !(Folder.size() >= 2 && Folder[Folder.size() - 2] == ':'))
    Folder.remove_suffix(1);
  return std::string(Folder);
}

bool SelectedFiles(const char* Buffer, size_t Size, bool Explorer, size_t FileOffset,
                   TArrayStrings& Files) {
  Files.clear();
  const size_t First = strnlen(Buffer, Size);
  if (First == Size) return false;
  // One file: its name starts inside the first text, after a backslash, not
  // after the separator of a list. Whatever follows that text is not read.
  if (FileOffset > 0 && FileOffset <= First && Buffer[FileOffset - 1] != ' ') {
    Files.emplace_back(Buffer, First);
    return true;
  }
  TArrayStrings Items;
  if (Explorer) {
    size_t Start = 0;
    while (Start < Size && Buffer[Start] != '\0') {
      const size_t Length = strnlen(Buffer + Start, Size - Start);
      Items.emplace_back(Buffer + Start, Length);
      Start += Length + 1;
    }
    if (Start >= Size) return false;
  } else {
    for (const std::string& Item : SplitString(" ", std::string_view(Buffer, First)))
      if (!Item.empty()) Items.push_back(Item);
  }
  if (Items.size() <= 1) {
    Files = std::move(Items);
    return true;
  }
  std::string Folder = Items.front();
  if (!Folder.empty() && !EndsInBackslash(Folder)) Folder += '\\';
  for (size_t I = 1; I < Items.size(); ++I) {
    const std::string& Name = Items[I];
    const bool Full = (Name.size() >= 2 && Name[1] == ':') ||
                      (!Name.empty() && Name[0] == '\\');
    Files.push_back(Full ? Name : Folder + Name);
  }
  return true;
}

namespace {

bool ShowFileDialog(TFileDialogMember Member, PChar FileName, PChar DefaultExt,
                    PChar Filter, PChar FilterIndex, PChar StartFolder, PChar Title,
                    PChar OptionWords, PChar ResultVar, size_t BufferChars) {
  const std::string Result = ResultVar;
  const TFileDialogFlags Options = FileDialogFlags(Member, OptionWords);
  const std::string FilterList = FileDialogFilter(Filter);
  const std::string Folder = FileDialogStartFolder(StartFolder);
  const std::string TitleText = Title, Extension = DefaultExt;

  std::vector<char> Buffer(std::max<size_t>(BufferChars, 2), '\0');
  std::strncpy(Buffer.data(), FileName, Buffer.size() - 1);

  OPENFILENAMEA Ofn{};
  Ofn.lStructSize = sizeof Ofn;
  Ofn.lpstrFilter = FilterList.empty() ? nullptr : FilterList.c_str();
  Ofn.nFilterIndex = static_cast<DWORD>(IntegerTextOr(FilterIndex, 1));
  Ofn.lpstrFile = Buffer.data();
  Ofn.nMaxFile = static_cast<DWORD>(Buffer.size());
  Ofn.lpstrInitialDir = Folder.empty() ? nullptr : Folder.c_str();
  Ofn.lpstrTitle = TitleText.empty() ? nullptr : TitleText.c_str();
  Ofn.lpstrDefExt = Extension.empty() ? nullptr : Extension.c_str();
  Ofn.Flags = Options.Flags;
  Ofn.FlagsEx = Options.FlagsEx;

  // Windows shows the classic dialog only to a caller that hooks it. The
  // picture preview lives in the explorer style: classic picture dialogs
  // go without it.
  TPicturePreview Preview;
  TGlobalBlock Template;
  if (!(Ofn.Flags & OFN_EXPLORER)) {
    Ofn.Flags |= OFN_ENABLEHOOK;
    Ofn.lpfnHook = ClassicHook;
  } else if (IsImageMember(Member)) {
    Template = PreviewTemplate();
    if (Template) {
      Ofn.Flags |= OFN_ENABLEHOOK | OFN_ENABLETEMPLATEHANDLE;
      Ofn.hInstance = static_cast<HINSTANCE>(Template.Get());
      Ofn.lpfnHook = PreviewHook;
      Ofn.lCustData = reinterpret_cast<LPARAM>(&Preview);
    }
  }

  BOOL Confirmed;
  {
    TDialogOwner Owner;
    Ofn.hwndOwner = Owner.Get();
    const bool Save = Member == TFileDialogMember::SaveFile ||
                      Member == TFileDialogMember::SaveImage;
    Confirmed = Save ? GetSaveFileNameA(&Ofn) : GetOpenFileNameA(&Ofn);
  }
  TArrayStrings Files;
  const bool Multiple = CanMultiSelect(Member) && (Ofn.Flags & OFN_ALLOWMULTISELECT);
  DWORD Error = Confirmed ? 0 : CommDlgExtendedError();
  // Some dialogs cut a list too long for the buffer instead of saying so.
  if (Confirmed && Multiple &&
      !SelectedFiles(Buffer.data(), Buffer.size(), (Ofn.Flags & OFN_EXPLORER) != 0,
                     Ofn.nFileOffset, Files))
    Error = FNERR_BUFFERTOOSMALL;
  if (!Confirmed || Error) {
    if (Error == FNERR_BUFFERTOOSMALL)
      SetLastErrorText("Too many files were selected");
    else if (Error != 0)
      SetLastErrorText(FormatText("The file dialog failed (error %s)",
                                  {std::to_string(Error)}));
    SetHostVariable(Result, SFalse);
    return true;
  }
  if (Multiple) {
    for (size_t I = 0; I < Files.size(); ++I)
      SetHostVariableItem(static_cast<int32_t>(I), Result, Files[I]);
    return true;
  }
  SetHostVariable(Result, std::string(Buffer.data(), strnlen(Buffer.data(), Buffer.size())));
  return true;
}

}  // namespace

bool RunFileDialog(TFileDialogMember Member, PChar FileName, PChar DefaultExt,
                   PChar Filter, PChar FilterIndex, PChar StartFolder, PChar Title,
                   PChar OptionWords, PChar ResultVar, size_t BufferChars) {
  return RunDialogAction(ResultVar, [&] {
    return ShowFileDialog(Member, FileName, DefaultExt, Filter, FilterIndex, StartFolder,
                          Title, OptionWords, ResultVar, BufferChars);
  });
}

}  // namespace xt
