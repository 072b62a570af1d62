#include "UClickMouseActionExec.h"

#include "UActions.h"
#include "UUtilities.h"

namespace xt {

namespace {

struct TMouseButton {
  std::string_view Name;
  DWORD Down, Up;
};
constexpr TMouseButton MouseButtons[] = {
    {"mbLeft", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
    {"mbRight", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
    {"mbMiddle", MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP},
};

const TMouseButton* FindMouseButton(std::string_view Name) {
  for (const TMouseButton& Button : MouseButtons)
    if (Button.Name == Name) return &Button;
  return nullptr;
}

void WINAPI SystemMouseEvent(DWORD Flags, DWORD Dx, DWORD Dy, DWORD Data,
                             ULONG_PTR ExtraInfo) {
  ::mouse_event(Flags, Dx, Dy, Data, ExtraInfo);
}
void WINAPI SystemSleep(DWORD Milliseconds) { ::Sleep(Milliseconds); }

}  // namespace

constinit TMouseCalls MouseCalls{&SystemMouseEvent, &SystemSleep};

bool IsMouseButtonName(std::string_view Name) {
  return FindMouseButton(Name) != nullptr;
}

// Clicks the button Count times wherever the cursor is. The first two
// clicks follow each other at once, so the system sees a double click; a
// pause of the double-click time follows every click after the first.
bool ClickMouseActionExec(PChar Count, PChar Button, PChar ResultVar) {
  int32_t Clicks = 0;
  const TMouseButton* Found =
      TryParseIntegerText(Count, Clicks) ? FindMouseButton(Button) : nullptr;
  if (!Found) return ReportInvalidArguments("xtClickMouse", ResultVar);
  // A wider counter, so the largest count ends too.
  for (int64_t I = 1; I <= Clicks; ++I) {
    MouseCalls.MouseEvent(Found->Down, 0, 0, 0, 0);
    MouseCalls.MouseEvent(Found->Up, 0, 0, 0, 0);
    if (I > 1) MouseCalls.Sleep(GetDoubleClickTime());
  }
  return ReportSuccess(ResultVar);
}

}  // namespace xt
