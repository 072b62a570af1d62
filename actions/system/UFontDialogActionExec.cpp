// xtFontDialog: the standard font dialog, started at a host font text; the
// chosen font comes back in five numbered variables.
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <cstring>

#include "UActions.h"
#include "UDialogCommon.h"
#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

namespace {

// What the user changed in the dialog. The dialog reports a colour and a
// character set even when the user left them alone (the character set of
// the face's first script, a colour of its list); the starting font's own
// values stand unless the user picked another.
struct TFontDialogChanges {
  bool Face = false;
  bool Script = false;
  bool Color = false;
};

constexpr char kChangesProp[] = "xtUtil.FontDialogChanges";

UINT_PTR CALLBACK FontDialogHook(HWND Dialog, UINT Message, WPARAM W, LPARAM L) {
  if (Message == WM_INITDIALOG) {
    const auto* Choose = reinterpret_cast<const CHOOSEFONTA*>(L);
    SetPropA(Dialog, kChangesProp, reinterpret_cast<HANDLE>(Choose->lCustData));
    return TRUE;
  }
  if (Message == WM_NCDESTROY) {
    RemovePropA(Dialog, kChangesProp);
    return 0;
  }
  if (Message != WM_COMMAND) return 0;
  auto* Changes = static_cast<TFontDialogChanges*>(GetPropA(Dialog, kChangesProp));
  const WORD Code = HIWORD(W);
  if (!Changes || (Code != CBN_SELCHANGE && Code != CBN_EDITCHANGE)) return 0;
  switch (LOWORD(W)) {
    case cmb1: Changes->Face = true; break;
    case cmb4: Changes->Color = true; break;
    case cmb5: Changes->Script = true; break;
  }
  return 0;
}

// The colour reference Windows draws with: system colours resolved.
COLORREF ToColorRef(uint32_t Colour) {
  if (Colour & kSystemColorFlag) return GetSysColor(static_cast<int>(Colour & 0xFFu));
  return Colour & 0xFFFFFFu;
}

int ScreenPixelsPerInch() {
  const TWindowDC Screen = TWindowDC::Client(nullptr);
  const int Dpi = Screen ? GetDeviceCaps(Screen.Get(), LOGPIXELSY) : 96;
  return Dpi > 0 ? Dpi : 96;
}

LOGFONTA ToLogFont(const TFontSpec& Font, int Dpi) {
  LOGFONTA Log{};
  Log.lfHeight = -MulDiv(Font.Size, Dpi, 72);
  Log.lfWeight = (Font.Styles & fsBold) ? FW_BOLD : FW_NORMAL;
  Log.lfItalic = (Font.Styles & fsItalic) ? TRUE : FALSE;
  Log.lfUnderline = (Font.Styles & fsUnderline) ? TRUE : FALSE;
  Log.lfStrikeOut = (Font.Styles & fsStrikeout) ? TRUE : FALSE;
  Log.lfCharSet = Font.Charset;
  Log.lfOutPrecision = OUT_DEFAULT_PRECIS;
  Log.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  Log.lfQuality = DEFAULT_QUALITY;
  Log.lfPitchAndFamily = DEFAULT_PITCH;
  std::strncpy(Log.lfFaceName, Font.Name.c_str(), LF_FACESIZE - 1);
  return Log;
}

TFontStyles StylesOf(const LOGFONTA& Log) {
  TFontStyles Styles = 0;
  if (Log.lfWeight >= FW_BOLD) Styles |= fsBold;
  if (Log.lfItalic) Styles |= fsItalic;
  if (Log.lfUnderline) Styles |= fsUnderline;
  if (Log.lfStrikeOut) Styles |= fsStrikeout;
  return Styles;
}

bool ShowFontDialog(PChar StartFont, PChar BaseName) {
  const std::string Base = BaseName;
  const TFontSpec Start = ParseFontText(StartFont);
  LOGFONTA Log = ToLogFont(Start, ScreenPixelsPerInch());
  const COLORREF StartColor = ToColorRef(Start.Color);
  TFontDialogChanges Changes;

  TDialogOwner Owner;
  CHOOSEFONTA Choose{};
  Choose.lStructSize = sizeof Choose;
  Choose.hwndOwner = Owner.Get();
  Choose.lpLogFont = &Log;
  Choose.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK;
  Choose.rgbColors = StartColor;
  Choose.lCustData = reinterpret_cast<LPARAM>(&Changes);
  Choose.lpfnHook = FontDialogHook;
  if (!ChooseFontA(&Choose)) {
    SetHostVariable(Base, SFalse);
    return true;
  }

  const COLORREF Colour = Changes.Color ? Choose.rgbColors : StartColor;
  const bool NewCharset = Changes.Face || Changes.Script;
  const int Size = (Choose.iPointSize + 5) / 10;  // reported in tenths
  SetHostVariableItem(0, Base, FormatHostColor(Colour));
  SetHostVariableItem(1, Base,
                      std::string(Log.lfFaceName, strnlen(Log.lfFaceName, LF_FACESIZE)));
  SetHostVariableItem(2, Base, std::to_string(Size));
  SetHostVariableItem(3, Base, FontStylesToText(StylesOf(Log)));
  SetHostVariableItem(4, Base, CharsetToText(NewCharset ? Log.lfCharSet : Start.Charset));
  return true;
}

}  // namespace

bool FontDialogActionExec(PChar StartFont, PChar BaseName) {
  return RunDialogAction(BaseName, [&] { return ShowFontDialog(StartFont, BaseName); });
}

}  // namespace xt
