// The full-desktop selection form: a borderless topmost popup that shows a
// snapshot of the screen taken just before it appears, four edge lines
// drawn over it and a hint beside the cursor. Positions always come from
// the system cursor (GetCursorPos); since the form lies at screen point
// (0, 0), screen and form coordinates agree.
#pragma once

#include <windows.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "UOwned.h"
#include "UScreenArea.h"

namespace xt {

constexpr int mrNone = 0, mrOk = 1, mrCancel = 2;

class TFormClasses;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// One edge line: a rectangle outline (one-pixel pen, no fill) drawn over
// the snapshot. Each change repaints the part of the form it leaves and
// the part it takes.
class TEdgeShape {
 public:
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
  uint32_t PenColor = 0;
  TPenStyle PenStyle = TPenStyle::psSolid;

  void Attach(HWND Owner) { Form = Owner; }
  void Show();
  void Hide();
  void SetBounds(int NewLeft, int NewTop, int NewWidth, int NewHeight);
  void SetPenColor(uint32_t Colour);
  void SetPenStyle(TPenStyle Style);
  void Paint(HDC Dc) const;

 private:
  void Repaint() const;
  HWND Form = nullptr;
};

// A small tooltip-like window: the text on the plug-in's hint colour.
class THintWindow {
 public:
  THintWindow() = default;
  THintWindow(const THintWindow&) = delete;
  THintWindow& operator=(const THintWindow&) = delete;
  // Shows Text with its top-left corner at (X, Y) pushed down by the
  // cursor's height; an empty text hides the hint.
  void Activate(HWND Owner, int X, int Y, const std::string& Text);
  void Cancel();
  HWND Handle() const { return Window.Get(); }

 private:
  TGdiObject Font;
  TWindow Window;  // goes before the font it uses
};

class TScreenAreaForm {
 public:
  // Throws std::invalid_argument without an Area.
  explicit TScreenAreaForm(TScreenArea* Area);
  TScreenAreaForm(const TScreenAreaForm&) = delete;
  TScreenAreaForm& operator=(const TScreenAreaForm&) = delete;
  // Releases the snapshot, gives back the hint colour, cancels the hint.
  ~TScreenAreaForm();

  // Disables the thread's other windows, shows the form and runs its
  // message loop until a modal result is set; the form is hidden and the
  // windows enabled again before it returns.
  int ShowModal();
  HWND Handle() const { return Window.Get(); }
  HWND HintHandle() const { return Hint.Handle(); }

  void FormShow();
  void FormPaint(HDC Dc, const RECT& Clip);
  void FormMouseDown(TMouseButton Button, bool Ctrl);
  void FormMouseMove();
  void FormMouseUp();
  void FormKeyUp(WORD Key);

  bool HasSelection() const;
  void CopySelection();
  void SetEdgesPenColor(uint32_t Colour);
  void SetEdgesPenStyle(TPenStyle Style);
  void ApplySelectedPen();
  void ApplySelectingPen();

  TEdgeShape LeftShape, TopShape, RightShape, BottomShape;

  TScreenArea* Area;
  TGdiObject Snapshot;
  TPixelFormat SnapshotFormat = TPixelFormat::pfDevice;
  uint32_t SavedHintColor = 0;
  bool Selected = false;
  bool Dragging = false;
  int32_t StartX = 0, StartY = 0, EndX = 0, EndY = 0;
  int32_t SelLeft = 0, SelTop = 0, SelWidth = 0, SelHeight = 0;
  int ModalResult = mrNone;
  // The form's hint text, shown beside the cursor.
  std::string HintText;

 private:
  static LRESULT CALLBACK WindowProc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L);
  LRESULT HandleMessage(HWND Wnd, UINT Msg, WPARAM W, LPARAM L);
  void PlaceCrosshair(int X, int Y);
  void ComputeSelection();
  int FormWidth() const;
  int FormHeight() const;

  int DesktopWidth = 0, DesktopHeight = 0;
  std::unique_ptr<TFormClasses> Classes;  // outlives both windows
  TWindow Window;
  THintWindow Hint;
  POINT LastMove = {INT32_MIN, INT32_MIN};
  // An error raised while a message was handled, carried out of the
  // message loop.
  std::exception_ptr Pending;
};

}  // namespace xt
