// xtColorDialog: the standard colour dialog, started at a host colour text,
// with its sixteen custom colours carried in and out through numbered
// variables in the dialog's own hexadecimal form.
#include <windows.h>
#include <commdlg.h>

#include "UActions.h"
#include "UDialogCommon.h"
#include "UUtilities.h"

namespace xt {

namespace {

bool ShowColorDialog(PChar StartColour, PChar OptionWords, PChar CustomBase,
                     PChar ResultVar) {
  const std::string Custom = CustomBase;
  const bool UseCustom = !TrimBlanks(Custom).empty();

  COLORREF Colour = 0;
  if (!TrimBlanks(StartColour).empty()) {
    const uint32_t Value = ParseHostColor(StartColour);
    if (Value != 0xFFFFFFFFu) Colour = Value & 0xFFFFFFu;
  }

  // A slot whose text is not hexadecimal digits stays empty.
  COLORREF Slots[16];
  for (COLORREF& Slot : Slots) Slot = kEmptyCustomColor;
  if (UseCustom) {
    for (int I = 0; I < 16; ++I) {
      const std::string Text = GetHostVariable(Custom + std::to_string(I));
      uint32_t Value;
      if (!Text.empty() && ParseCustomColor(Text, Value)) Slots[I] = Value;
    }
  }

  TDialogOwner Owner;
  CHOOSECOLORA Choose{};
  Choose.lStructSize = sizeof Choose;
  Choose.hwndOwner = Owner.Get();
  Choose.rgbResult = Colour;
  Choose.lpCustColors = Slots;
  Choose.Flags = CC_RGBINIT | OptionWordsToFlags(OptionWords, {
                                  {"cdFullOpen", CC_FULLOPEN},
                                  {"cdAnyColor", CC_ANYCOLOR},
                                  {"cdSolidColor", CC_SOLIDCOLOR},
                                  {"cdPreventFullOpen", CC_PREVENTFULLOPEN},
                              });
  if (!ChooseColorA(&Choose)) {
    SetHostVariable(ResultVar, SFalse);
    return true;
  }
  SetHostVariable(ResultVar, FormatHostColor(Choose.rgbResult));
  if (UseCustom)
    for (int I = 0; I < 16; ++I)
      SetHostVariableItem(I, Custom, FormatCustomColor(Slots[I]));
  return true;
}

}  // namespace

bool ColorDialogActionExec(PChar StartColour, PChar OptionWords,
                           PChar CustomBase, PChar ResultVar) {
  return RunDialogAction(ResultVar, [&] {
    return ShowColorDialog(StartColour, OptionWords, CustomBase, ResultVar);
  });
}

}  // namespace xt
