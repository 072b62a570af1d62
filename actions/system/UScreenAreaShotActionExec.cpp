#include <exception>

#include "UActions.h"
#include "UBitmapFile.h"
#include "UScreenArea.h"
#include "UUtilities.h"

namespace xt {

bool ScreenAreaShotActionExec(PChar SelectingColour, PChar SelectedColour,
                              PChar Path, PChar ResultVar) {
  TScreenArea Area;
  if (!TrimBlanks(SelectedColour).empty())
    Area.SelectedColor = ParseHostColor(SelectedColour);
  if (!TrimBlanks(SelectingColour).empty())
    Area.SelectingColor = ParseHostColor(SelectingColour);
  bool Accepted = false;
  try {
    Accepted = Area.Execute();
  } catch (const std::exception& Error) {  // a TShotError's text is its system text
    return ReportFailure(ResultVar, Error.what());
  }
  if (!Accepted) {
    SetHostVariable(ResultVar, SCancel);
    return true;
  }
  const TBitmapSave Saved = SaveBitmapFile(Path, Area.Bitmap.Get());
  if (!Saved.Ok) return ReportFailure(ResultVar, SystemErrorText(Saved.ErrorCode));
  return ReportSuccess(ResultVar);
}

}  // namespace xt
