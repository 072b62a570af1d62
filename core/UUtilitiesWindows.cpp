// Helpers of the window actions: handle texts, the caption style and the
// window rectangle.
#include <windows.h>

#include "UUtilities.h"

namespace xt {

namespace {

// The caption actions' frame refresh: SWP_NOSIZE, SWP_NOMOVE, SWP_NOACTIVATE,
// SWP_FRAMECHANGED and SWP_NOOWNERZORDER, but not SWP_NOZORDER, so the
// window also comes to the top.
constexpr UINT kCaptionPosFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE |
                                  SWP_FRAMECHANGED | SWP_NOOWNERZORDER;
static_assert(kCaptionPosFlags == 0x233);

HWND WindowOf(uintptr_t Handle) { return reinterpret_cast<HWND>(Handle); }

}  // namespace

bool TryParseWindowHandle(std::string_view Text, uintptr_t& Handle) {
  int32_t Value = 0;
  if (!TryParseIntegerText(Text, Value)) return false;
  Handle = static_cast<uint32_t>(Value);
  return true;
}

bool ChangeWindowCaption(std::string_view ActionName, PChar Handle, bool Show,
                         PChar ResultVar) {
  uintptr_t Value = 0;
  if (!TryParseWindowHandle(Handle, Value))
    return ReportInvalidArguments(ActionName, ResultVar);
  const HWND Window = WindowOf(Value);
  const LONG Style = GetWindowLongA(Window, GWL_STYLE);
  const LONG NewStyle = Show ? (Style | WS_CAPTION) : (Style & ~WS_CAPTION);
  // The previous style comes back. A previous style of 0 comes back as 0
  // too, and then the call leaves the last error code as it found it: only
  // 0 with an error code of its own is a failure.
  SetLastError(ERROR_SUCCESS);
  if (SetWindowLongA(Window, GWL_STYLE, NewStyle) == 0 && GetLastError() != ERROR_SUCCESS)
    return ReportLastSystemError(ResultVar);
  SetWindowPos(Window, HWND_TOP, 0, 0, 0, 0, kCaptionPosFlags);
  return ReportSuccess(ResultVar);
}

bool ReadWindowMeasure(std::string_view ActionName, TWindowMeasure Measure,
                       PChar Handle, PChar FirstVar, PChar SecondVar,
                       PChar ResultVar) {
  uintptr_t Value = 0;
  if (!TryParseWindowHandle(Handle, Value))
    return ReportInvalidArguments(ActionName, ResultVar);
  RECT Rect{};
  if (!GetWindowRect(WindowOf(Value), &Rect)) return ReportLastSystemError(ResultVar);
  const bool Size = Measure == TWindowMeasure::Size;
  SetHostVariable(FirstVar, std::to_string(Size ? Rect.right - Rect.left : Rect.left));
  SetHostVariable(SecondVar, std::to_string(Size ? Rect.bottom - Rect.top : Rect.top));
  return ReportSuccess(ResultVar);
}

bool ChangeWindowMeasure(std::string_view ActionName, TWindowMeasure Measure,
                         PChar Handle, PChar First, PChar Second,
                         PChar ResultVar) {
  uintptr_t Value = 0;
  int32_t A = 0, B = 0;
  if (!TryParseWindowHandle(Handle, Value) || !TryParseIntegerText(First, A) ||
      !TryParseIntegerText(Second, B))
    return ReportInvalidArguments(ActionName, ResultVar);
  const HWND Window = WindowOf(Value);
  RECT Rect{};
  if (!GetWindowRect(Window, &Rect)) return ReportLastSystemError(ResultVar);
  const bool Moved =
      Measure == TWindowMeasure::Position
          ? MoveWindow(Window, A, B, Rect.right - Rect.left, Rect.bottom - Rect.top, TRUE)
          : MoveWindow(Window, Rect.left, Rect.top, A, B, TRUE);
  if (!Moved) return ReportLastSystemError(ResultVar);
  return ReportSuccess(ResultVar);
}

}  // namespace xt
