/*
 * Puts windows with a computable picture on the screen and polls until the screen really shows it,
 * so captures can be compared with a formula. One window procedure serves both kinds of window and
 * tells them apart by the colour kept in the window's user data. Painting and WaitShown both
 * compute the pattern from screen coordinates through PatternColour, so they agree wherever the
 * window lies. Waiting runs the calling thread's messages, so it belongs on the thread that
 * created the window.
 */
#include "CaptureSupport.h"


namespace xttest {

int ScreenBitCount() {
  HDC Screen = GetDC(nullptr);
  const int Bits = GetDeviceCaps(Screen, BITSPIXEL) * GetDeviceCaps(Screen, PLANES);
  ReleaseDC(nullptr, Screen);
  return Bits;
}

// Red and green hold the low bytes of X and Y, blue holds bits 8 and 9 of both, so points within
// 1024 by 1024 differ. For (300, 520): red 44, green 8, blue 1 * 64 + 2 * 16 + 8 = 104.
COLORREF PatternColour(int X, int Y) {
  return RGB(X & 0xFF, Y & 0xFF, ((X >> 8) & 3) * 64 + ((Y >> 8) & 3) * 16 + 8);
}

namespace {

constexpr const char* kTestClass = "xtCaptureTestWindow";

// A top-down 32-bit layout of that size.
BITMAPINFO TopDown32(int Width, int Height) {
  BITMAPINFO Info{};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = Width;
  // A negative height puts the top row first, so Y * Width + X is the point (X, Y); 32-bit rows
  // need no padding.
  Info.bmiHeader.biHeight = -Height;
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  return Info;
}
// RGB() leaves the high byte zero, so no solid colour made with it can equal this mark.
constexpr COLORREF kPattern = 0xFFFFFFFF;  // marks a pattern window

// A solid window paints as SolidColourProc does; a pattern window paints
// the pattern of the screen points it covers.
LRESULT CALLBACK TestProc(HWND Window, UINT Message, WPARAM W, LPARAM L) {
  if (Message != WM_PAINT ||
      static_cast<COLORREF>(GetWindowLongPtrA(Window, GWLP_USERDATA)) != kPattern)
    return SolidColourProc(Window, Message, W, L);
  PAINTSTRUCT Paint;
  HDC Dc = BeginPaint(Window, &Paint);
  RECT Client;
  GetClientRect(Window, &Client);
  POINT Origin = {0, 0};
  // Starting from the client corner keeps a frame or caption from shifting the pattern.
  ClientToScreen(Window, &Origin);
  const int Width = Client.right, Height = Client.bottom;
  std::vector<uint32_t> Bits(size_t(Width) * Height);
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X)
      Bits[size_t(Y) * Width + X] = PixelValue(PatternColour(Origin.x + X, Origin.y + Y));
  const BITMAPINFO Info = TopDown32(Width, Height);
  SetDIBitsToDevice(Dc, 0, 0, Width, Height, 0, 0, 0, Height, Bits.data(), &Info,
                    DIB_RGB_COLORS);
  EndPaint(Window, &Paint);
  return 0;
}

}  // namespace

TTestWindow::TTestWindow(int Left, int Top, int Width, int Height,
                         COLORREF Colour, bool Caption) {
  Create(Left, Top, Width, Height, Caption);
  // Has to come before the window is shown, because painting reads the colour from here.
  SetWindowLongPtrA(Window, GWLP_USERDATA, static_cast<LONG_PTR>(Colour));
  ShowWindow(Window, SW_SHOWNORMAL);
  UpdateWindow(Window);
}

TTestWindow::TTestWindow(int Left, int Top, int Width, int Height)
    : TTestWindow(Left, Top, Width, Height, kPattern) {}

void TTestWindow::Create(int Left, int Top, int Width, int Height,
                         bool Caption) {
  WNDCLASSA Class{};
  Class.lpfnWndProc = TestProc;
  Class.hInstance = GetModuleHandleA(nullptr);
  Class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  Class.lpszClassName = kTestClass;
  // For a second window this fails as the class already exists, and the earlier registration
  // serves.
  RegisterClassA(&Class);
  Window = CreateWindowExA(WS_EX_TOPMOST, kTestClass, "capture test",
                           Caption ? WS_OVERLAPPEDWINDOW : WS_POPUP, Left, Top,
                           Width, Height, nullptr, nullptr, Class.hInstance,
                           nullptr);
}

TTestWindow::~TTestWindow() {
  if (Window) DestroyWindow(Window);
  PumpMessages();
}

bool TTestWindow::WaitShown() {
  if (!Window) return false;
  RECT Client;
  GetClientRect(Window, &Client);
  POINT Origin = {0, 0};
  ClientToScreen(Window, &Origin);
  const int Width = Client.right, Height = Client.bottom;
  const COLORREF Colour =
      static_cast<COLORREF>(GetWindowLongPtrA(Window, GWLP_USERDATA));
  // Every pixel of the client area, read from the screen at once.
  const BITMAPINFO Info = TopDown32(Width, Height);
  void* Bits = nullptr;
  HBITMAP Copy = CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  if (!Copy) return false;
  HDC Memory = CreateCompatibleDC(nullptr);
  HGDIOBJ Old = SelectObject(Memory, Copy);
  const bool Shown = WaitUntil([&] {
    HDC Screen = GetDC(nullptr);
    BitBlt(Memory, 0, 0, Width, Height, Screen, Origin.x, Origin.y, SRCCOPY);
    ReleaseDC(nullptr, Screen);
    // GDI may batch the copy; the flush completes it before the pixels are read directly.
    GdiFlush();
    const auto* Pixels = static_cast<const uint32_t*>(Bits);
    for (int Y = 0; Y < Height; ++Y)
      for (int X = 0; X < Width; ++X) {
        const COLORREF C = Colour == kPattern
                               ? PatternColour(Origin.x + X, Origin.y + Y)
                               : Colour;
        // The fourth byte carries no colour, so it is masked off.
        if ((Pixels[size_t(Y) * Width + X] & 0xFFFFFF) != PixelValue(C)) return false;
      }
    return true;
  });
  // A bitmap cannot be deleted while it is selected into a device context.
  SelectObject(Memory, Old);
  DeleteDC(Memory);
  DeleteObject(Copy);
  return Shown;
}

void PumpMessages() {
  MSG Msg;
  while (PeekMessageA(&Msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&Msg);
    DispatchMessageA(&Msg);
  }
}

bool WaitUntil(const std::function<bool()>& Condition) {
  // The condition is tried before the first sleep, so one that already holds costs no delay; 2000
  // sleeps of 5 ms make about ten seconds at least.
  for (int I = 0; I < 2000; ++I) {
    PumpMessages();
    if (Condition()) return true;
    Sleep(5);
  }
  return false;
}

}  // namespace xttest
