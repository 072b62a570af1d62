#include "UScreenAreaForm.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "UShotsUtilities.h"
#include "UUtilities.h"

namespace xt {

namespace {

constexpr const char* kFormClass = "xtScreenAreaForm";
constexpr const char* kHintClass = "xtScreenAreaHint";

HINSTANCE ThisModule() { return static_cast<HINSTANCE>(PluginModuleHandle()); }

POINT CursorPos() {
  POINT P{};
  GetCursorPos(&P);
  return P;
}

// The hint window's text and background.
LRESULT CALLBACK HintProc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
  switch (Msg) {
    case WM_NCHITTEST:
      return HTTRANSPARENT;  // the mouse belongs to the form beneath
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills everything
    case WM_PAINT: {
      PAINTSTRUCT Paint;
      const HDC Dc = BeginPaint(Wnd, &Paint);
      {
        RECT Client;
        GetClientRect(Wnd, &Client);
        const TGdiObject Brush(
            CreateSolidBrush(ColorToRgb(ApplicationHintColor())));
        FillRect(Dc, &Client, static_cast<HBRUSH>(Brush.Get()));
        char Text[256];
        const int Length = GetWindowTextA(Wnd, Text, sizeof Text);
        // The font goes back out of the DC before the DC is given back.
        const TSelection Font(
            Dc, reinterpret_cast<HGDIOBJ>(GetWindowLongPtrA(Wnd, GWLP_USERDATA)));
        SetBkMode(Dc, TRANSPARENT);
        SetTextColor(Dc, GetSysColor(COLOR_INFOTEXT));
        DrawTextA(Dc, Text, Length, &Client,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      }
      EndPaint(Wnd, &Paint);
      return 0;
    }
  }
  return DefWindowProcA(Wnd, Msg, W, L);
}

}  // namespace

// The two window classes, registered for the life of one form.
class TFormClasses {
 public:
  explicit TFormClasses(WNDPROC FormProc) {
    WNDCLASSA Class{};
    Class.hInstance = ThisModule();
    Class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    Class.lpfnWndProc = FormProc;
    Class.lpszClassName = kFormClass;
    OwnForm = Register(Class);
    Class.lpfnWndProc = HintProc;
    Class.lpszClassName = kHintClass;
    Class.style = CS_SAVEBITS;
    try {
      OwnHint = Register(Class);
    } catch (const TShotError&) {
      if (OwnForm) UnregisterClassA(kFormClass, ThisModule());
      throw;
    }
  }
  ~TFormClasses() {
    if (OwnHint) UnregisterClassA(kHintClass, ThisModule());
    if (OwnForm) UnregisterClassA(kFormClass, ThisModule());
  }

 private:
  // True when this object registered the class (and so unregisters it);
  // a class still registered by a form further out is used as it is.
  static bool Register(const WNDCLASSA& Class) {
    if (RegisterClassA(&Class)) return true;
    if (GetLastError() == ERROR_CLASS_ALREADY_EXISTS) return false;
    throw TShotError(LastErrorOr(ERROR_NOT_ENOUGH_MEMORY));
  }
  bool OwnForm = false;
  bool OwnHint = false;
};

namespace {

// The thread's visible, enabled top-level windows, disabled for the modal
// loop and enabled again afterwards.
class TDisabledWindows {
 public:
  explicit TDisabledWindows(HWND Except) : Keep(Except) {
    EnumThreadWindows(GetCurrentThreadId(), &Collect,
                      reinterpret_cast<LPARAM>(this));
  }
  TDisabledWindows(const TDisabledWindows&) = delete;
  TDisabledWindows& operator=(const TDisabledWindows&) = delete;
  ~TDisabledWindows() { EnableAgain(); }
  void EnableAgain() {
    for (HWND W : Windows)
      if (IsWindow(W)) EnableWindow(W, TRUE);
    Windows.clear();
  }

 private:
  static BOOL CALLBACK Collect(HWND W, LPARAM Self) {
    auto* This = reinterpret_cast<TDisabledWindows*>(Self);
    if (W != This->Keep && IsWindowVisible(W) && IsWindowEnabled(W)) {
      This->Windows.push_back(W);
      EnableWindow(W, FALSE);
    }
    return TRUE;
  }
  HWND Keep;
  std::vector<HWND> Windows;
};

}  // namespace

// ---- Edge lines ------------------------------------------------------------

void TEdgeShape::Repaint() const {
  if (!Form || !Visible) return;
  const RECT Area = {Left, Top, Left + Width, Top + Height};
  InvalidateRect(Form, &Area, FALSE);
}

void TEdgeShape::Show() {
  if (Visible) return;
  Visible = true;
  Repaint();
}

void TEdgeShape::Hide() {
  if (!Visible) return;
  Repaint();
  Visible = false;
}

void TEdgeShape::SetBounds(int NewLeft, int NewTop, int NewWidth,
                           int NewHeight) {
  if (NewLeft == Left && NewTop == Top && NewWidth == Width &&
      NewHeight == Height)
    return;
  Repaint();
  Left = NewLeft;
  Top = NewTop;
  Width = NewWidth;
  Height = NewHeight;
  Repaint();
}

void TEdgeShape::SetPenColor(uint32_t Colour) {
  if (Colour == PenColor) return;
  PenColor = Colour;
  Repaint();
}

void TEdgeShape::SetPenStyle(TPenStyle Style) {
  if (Style == PenStyle) return;
  PenStyle = Style;
  Repaint();
}

void TEdgeShape::Paint(HDC Dc) const {
  if (!Visible) return;
  const TGdiObject Pen(
      CreatePen(static_cast<int>(PenStyle), 1, ColorToRgb(PenColor)));
  const TSelection UsePen(Dc, Pen.Get());
  const TSelection NoFill(Dc, GetStockObject(NULL_BRUSH));
  SetBkMode(Dc, TRANSPARENT);
  Rectangle(Dc, Left, Top, Left + Width, Top + Height);
}

// ---- Hint window -------------------------------------------------------------

void THintWindow::Activate(HWND Owner, int X, int Y, const std::string& Text) {
  if (Text.empty()) {
    Cancel();
    return;
  }
  if (!Window) {
    NONCLIENTMETRICSA Metrics{};
    Metrics.cbSize = sizeof Metrics;
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof Metrics,
                              &Metrics, 0))
      Font.Reset(CreateFontIndirectA(&Metrics.lfStatusFont));
    Window.Reset(CreateWindowExA(
        WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kHintClass, "",
        WS_POPUP | WS_BORDER, 0, 0, 0, 0, Owner, nullptr, ThisModule(),
        nullptr));
    if (!Window) return;  // a hint that cannot be shown is left out
    SetWindowLongPtrA(Window.Get(), GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(Font.Get()));
  }
  const HWND Wnd = Window.Get();
  SetWindowTextA(Wnd, Text.c_str());
  RECT Extent = {0, 0, 0, 0};
  {
    const TWindowDC Dc = TWindowDC::Client(Wnd);
    const TSelection UseFont(Dc.Get(), Font.Get());
    DrawTextA(Dc.Get(), Text.c_str(), static_cast<int>(Text.size()), &Extent,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  }
  const int Width = Extent.right + 8;
  const int Height = Extent.bottom + 4;
  // Below the cursor, kept on the desktop.
  int Left = X;
  int Top = Y + GetSystemMetrics(SM_CYCURSOR);
  const int Right = GetSystemMetrics(SM_XVIRTUALSCREEN) +
                    GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int Bottom = GetSystemMetrics(SM_YVIRTUALSCREEN) +
                     GetSystemMetrics(SM_CYVIRTUALSCREEN);
  if (Left + Width > Right) Left = Right - Width;
  if (Top + Height > Bottom) Top = Y - Height;
  SetWindowPos(Wnd, HWND_TOPMOST, Left, Top, Width, Height,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(Wnd, nullptr, FALSE);
}

void THintWindow::Cancel() {
  if (Window) ShowWindow(Window.Get(), SW_HIDE);
}

// ---- The form ----------------------------------------------------------------

TScreenAreaForm::TScreenAreaForm(TScreenArea* Owner)
    : Area(Owner ? Owner
                 : throw std::invalid_argument(
                       "Parent must be a TScreenArea object")) {
  Classes = std::make_unique<TFormClasses>(&WindowProc);
  Window.Reset(CreateWindowExA(WS_EX_TOPMOST, kFormClass, "", WS_POPUP, 0, 0,
                               0, 0, nullptr, nullptr, ThisModule(), this));
  if (!Window) throw TShotError(LastErrorOr(ERROR_NOT_ENOUGH_MEMORY));
  for (TEdgeShape* Edge : {&LeftShape, &TopShape, &RightShape, &BottomShape})
    Edge->Attach(Window.Get());
  {
    const TWindowDC Screen = TWindowDC::Client(nullptr);
    if (!Screen) throw TShotError(LastErrorOr(ERROR_DC_NOT_FOUND));
    SnapshotFormat =
        PixelFormatForDepth(GetDeviceCaps(Screen.Get(), BITSPIXEL) *
                            GetDeviceCaps(Screen.Get(), PLANES));
  }
  DesktopWidth = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  DesktopHeight = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  Snapshot = CreateFormatBitmap(SnapshotFormat, DesktopWidth, DesktopHeight);
  // Last, so that nothing after it can fail and leave it replaced.
  SavedHintColor = ApplicationHintColor();
  SetApplicationHintColor(Area->HintColor);
}

TScreenAreaForm::~TScreenAreaForm() {
  SetApplicationHintColor(SavedHintColor);
  Hint.Cancel();
}

int TScreenAreaForm::FormWidth() const { return DesktopWidth; }
int TScreenAreaForm::FormHeight() const { return DesktopHeight; }

int TScreenAreaForm::ShowModal() {
  const HWND Form = Window.Get();
  const HWND WasActive = GetActiveWindow();
  TDisabledWindows Disabled(Form);
  ModalResult = mrNone;
  FormShow();
  ShowWindow(Form, SW_SHOW);
  SetForegroundWindow(Form);
  SetFocus(Form);
  UpdateWindow(Form);

  bool Quit = false;
  WPARAM QuitCode = 0;
  while (ModalResult == mrNone) {
    MSG Msg;
    const BOOL Got = GetMessageA(&Msg, nullptr, 0, 0);
    if (Got == 0 || Got == -1) {
      // A quit request ends the loop and is handed on to the loop outside.
      Quit = Got == 0;
      QuitCode = Msg.wParam;
      ModalResult = mrCancel;
      break;
    }
    TranslateMessage(&Msg);
    DispatchMessageA(&Msg);
  }

  Hint.Cancel();
  // The host's windows come back before the form goes, so that activation
  // returns to them rather than to another program.
  Disabled.EnableAgain();
  if (Window) ShowWindow(Window.Get(), SW_HIDE);
  if (WasActive && IsWindow(WasActive)) SetActiveWindow(WasActive);
  if (Quit) PostQuitMessage(static_cast<int>(QuitCode));
  if (Pending) std::rethrow_exception(std::exchange(Pending, nullptr));
  return ModalResult;
}

LRESULT CALLBACK TScreenAreaForm::WindowProc(HWND Wnd, UINT Msg, WPARAM W,
                                             LPARAM L) {
  if (Msg == WM_NCCREATE) {
    const auto* Create = reinterpret_cast<const CREATESTRUCTA*>(L);
    SetWindowLongPtrA(Wnd, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(Create->lpCreateParams));
  }
  auto* Form =
      reinterpret_cast<TScreenAreaForm*>(GetWindowLongPtrA(Wnd, GWLP_USERDATA));
  if (!Form) return DefWindowProcA(Wnd, Msg, W, L);
  if (Msg == WM_NCDESTROY) {
    SetWindowLongPtrA(Wnd, GWLP_USERDATA, 0);
    Form->Window.Release();
    if (Form->ModalResult == mrNone) Form->ModalResult = mrCancel;
    return DefWindowProcA(Wnd, Msg, W, L);
  }
  // Nothing may leave through the system's frames: an error ends the
  // selection and is raised again once the message loop is left.
  try {
    return Form->HandleMessage(Wnd, Msg, W, L);
  } catch (const std::exception&) {
    Form->Pending = std::current_exception();
    Form->ModalResult = mrCancel;
    return 0;
  }
}

LRESULT TScreenAreaForm::HandleMessage(HWND Wnd, UINT Msg, WPARAM W,
                                       LPARAM L) {
  switch (Msg) {
    case WM_ERASEBKGND:
      return 1;  // the snapshot covers everything, without flicker
    case WM_PAINT: {
      PAINTSTRUCT Paint;
      const HDC Dc = BeginPaint(Wnd, &Paint);
      FormPaint(Dc, Paint.rcPaint);
      EndPaint(Wnd, &Paint);
      return 0;
    }
    case WM_MOUSEMOVE: {
      // A move to where the last one was, with nothing between them, would
      // change nothing; the system repeats them when windows change.
      const POINT P = CursorPos();
      if (P.x == LastMove.x && P.y == LastMove.y) return 0;
      LastMove = P;
      FormMouseMove();
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      LastMove = {INT32_MIN, INT32_MIN};
      FormMouseDown(Msg == WM_LBUTTONDOWN   ? TMouseButton::mbLeft
                    : Msg == WM_RBUTTONDOWN ? TMouseButton::mbRight
                                            : TMouseButton::mbMiddle,
                    (W & MK_CONTROL) != 0);
      // The mouse stays with the form until the last button is released.
      if (ModalResult == mrNone) SetCapture(Wnd);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      LastMove = {INT32_MIN, INT32_MIN};
      if ((W & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) ReleaseCapture();
      FormMouseUp();
      return 0;
    case WM_KEYUP:
      LastMove = {INT32_MIN, INT32_MIN};
      FormKeyUp(static_cast<WORD>(W));
      return 0;
    case WM_SYSKEYUP:
      LastMove = {INT32_MIN, INT32_MIN};
      FormKeyUp(static_cast<WORD>(W));
      break;
    case WM_CLOSE:
      // Closed any other way than by a key or a click: cancelled.
      ModalResult = mrCancel;
      return 0;
  }
  return DefWindowProcA(Wnd, Msg, W, L);
}

void TScreenAreaForm::FormShow() {
  SetWindowPos(Window.Get(), HWND_TOPMOST, 0, 0, FormWidth(), FormHeight(),
               SWP_NOACTIVATE);
  {
    // The screen as it is now, before the form covers it.
    const TWindowDC Screen = TWindowDC::Client(nullptr);
    if (!Screen) throw TShotError(LastErrorOr(ERROR_DC_NOT_FOUND));
    const TMemoryDC Canvas(CreateCompatibleDC(Screen.Get()));
    if (!Canvas) throw TShotError(LastErrorOr(ERROR_NOT_ENOUGH_MEMORY));
    const TSelection Drawn(Canvas.Get(), Snapshot.Get());
    BitBlt(Canvas.Get(), 0, 0, DesktopWidth, DesktopHeight, Screen.Get(), 0, 0,
           SRCCOPY);
  }
  Selected = false;
  for (TEdgeShape* Edge : {&LeftShape, &TopShape, &RightShape, &BottomShape})
    Edge->Hide();
  ApplySelectingPen();
}

void TScreenAreaForm::FormPaint(HDC Dc, const RECT& Clip) {
  const TMemoryDC Canvas(CreateCompatibleDC(Dc));
  if (Canvas) {
    const TSelection Drawn(Canvas.Get(), Snapshot.Get());
    BitBlt(Dc, Clip.left, Clip.top, Clip.right - Clip.left,
           Clip.bottom - Clip.top, Canvas.Get(), Clip.left, Clip.top, SRCCOPY);
  }
  for (const TEdgeShape* Edge :
       {&LeftShape, &TopShape, &RightShape, &BottomShape})
    Edge->Paint(Dc);
}

// Left and top through (X, Y), right and bottom hidden.
void TScreenAreaForm::PlaceCrosshair(int X, int Y) {
  LeftShape.Show();
  TopShape.Show();
  RightShape.Hide();
  BottomShape.Hide();
  LeftShape.SetBounds(X, 0, Area->LineWidth, FormHeight());
  TopShape.SetBounds(0, Y, FormWidth(), Area->LineWidth);
}

void TScreenAreaForm::FormMouseDown(TMouseButton Button, bool Ctrl) {
  // The position of the press itself: read before the hint goes, since
  // taking a window off the screen lets other threads run.
  const POINT P = CursorPos();
  HintText.clear();
  Hint.Cancel();
  if (Ctrl && Button == TMouseButton::mbLeft && HasSelection()) {
    CopySelection();
    return;
  }
  if (Button != TMouseButton::mbLeft) return;
  Dragging = true;
  Selected = false;
  ApplySelectingPen();
  PlaceCrosshair(P.x, P.y);
  StartX = P.x;
  StartY = P.y;
}

void TScreenAreaForm::ComputeSelection() {
  // One side of the rectangle from the press and the drag's end.
  const auto Span = [](int32_t Start, int32_t End, int32_t& Low,
                       int32_t& Size) {
    Low = End > Start ? Start : End;
    Size = End > Start ? End - Start : Start - End;
  };
  Span(StartX, EndX, SelLeft, SelWidth);
  Span(StartY, EndY, SelTop, SelHeight);
}

void TScreenAreaForm::FormMouseMove() {
  const POINT P = CursorPos();
  if (Dragging) {
    for (TEdgeShape* Edge : {&LeftShape, &TopShape, &RightShape, &BottomShape})
      Edge->Show();
    RightShape.SetBounds(P.x, 0, Area->LineWidth, FormHeight());
    BottomShape.SetBounds(0, P.y, FormWidth(), Area->LineWidth);
    EndX = P.x;
    EndY = P.y;
    Selected = true;
  } else if (!Selected) {
    PlaceCrosshair(P.x, P.y);
  }
  ComputeSelection();
  HintText = FormatTwoIntegers(Area->PosFormat, P.x, P.y);
  if (SelHeight != 0 && SelWidth != 0)
    HintText += " - " + FormatTwoIntegers(Area->SizeFormat, SelWidth, SelHeight);
  Hint.Activate(Window.Get(), P.x + 10, P.y, HintText);
}

void TScreenAreaForm::FormMouseUp() {
  ComputeSelection();
  Dragging = false;
  if (LeftShape.Left == RightShape.Left || TopShape.Top == BottomShape.Top ||
      (!RightShape.Visible && !BottomShape.Visible)) {
    Selected = false;
    ApplySelectingPen();
  } else {
    Selected = true;
    ApplySelectedPen();
  }
}

void TScreenAreaForm::FormKeyUp(WORD Key) {
  if (Key == VK_ESCAPE)
    ModalResult = mrCancel;
  else if (Key == VK_RETURN && HasSelection())
    CopySelection();
}

bool TScreenAreaForm::HasSelection() const {
  return Selected && SelWidth != 0 && SelHeight != 0;
}

void TScreenAreaForm::CopySelection() {
  TGdiObject Picture = CreateFormatBitmap(SnapshotFormat, SelWidth, SelHeight);
  {
    const TMemoryDC From(CreateCompatibleDC(nullptr));
    const TMemoryDC To(CreateCompatibleDC(nullptr));
    if (!From || !To) throw TShotError(LastErrorOr(ERROR_NOT_ENOUGH_MEMORY));
    const TSelection Source(From.Get(), Snapshot.Get());
    const TSelection Target(To.Get(), Picture.Get());
    BitBlt(To.Get(), 0, 0, SelWidth, SelHeight, From.Get(), SelLeft, SelTop,
           SRCCOPY);
  }
  Area->Bitmap = std::move(Picture);
  ModalResult = mrOk;
}

void TScreenAreaForm::SetEdgesPenColor(uint32_t Colour) {
  for (TEdgeShape* Edge : {&TopShape, &LeftShape, &RightShape, &BottomShape})
    Edge->SetPenColor(Colour);
}

void TScreenAreaForm::SetEdgesPenStyle(TPenStyle Style) {
  for (TEdgeShape* Edge : {&TopShape, &LeftShape, &RightShape, &BottomShape})
    Edge->SetPenStyle(Style);
}

void TScreenAreaForm::ApplySelectedPen() {
  SetEdgesPenColor(Area->SelectedColor);
  SetEdgesPenStyle(Area->SelectedPenStyle);
}

void TScreenAreaForm::ApplySelectingPen() {
  SetEdgesPenColor(Area->SelectingColor);
  SetEdgesPenStyle(Area->SelectingPenStyle);
}

}  // namespace xt
