// Owning types for the Windows resources the actions use. Each one releases
// what it holds when it goes out of scope, on every path (returns and
// exceptions alike), so no unit calls a release function by hand.
//
//   TOwned<Traits>   the general form: one value, released by Traits::Free
//   THandle          kernel handles (CloseHandle; null and INVALID_HANDLE_VALUE
//                    both mean "none")
//   TFindHandle      FindFirstFile searches (FindClose)
//   TModule          loaded libraries (FreeLibrary)
//   TGdiObject       bitmaps, brushes, pens, fonts, regions (DeleteObject)
//   TMemoryDC        DCs from CreateCompatibleDC / CreateDC (DeleteDC)
//   TIcon            icons (DestroyIcon)
//   TWindow          windows the plug-in made (DestroyWindow)
//   TGlobalBlock     global-heap blocks (GlobalFree)
//   TCoTaskMem       COM task memory and PIDLs (CoTaskMemFree)
//   TBstr            automation texts (SysFreeString)
//   TSocket          Winsock sockets (closesocket)
//   TRegKey          registry keys (RegCloseKey)
//   TWindowDC        a DC borrowed from a window (ReleaseDC with its window)
//   TSelection       an object selected into a DC, put back on release
//   TGlobalLock      a locked global block, unlocked on release
//   TComPtr<I>       a COM interface pointer (Release)
//   TVariantValue    an automation VARIANT (VariantClear)
//   TWinsock         one WSAStartup, matched by WSACleanup
//   TClipboardOpen   the clipboard opened by OpenClipboard, closed on release
//   TIcmpHandle      ICMP echo handles (IcmpCloseHandle)
#pragma once

#include <winsock2.h>
#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>
#include <iphlpapi.h>
#include <icmpapi.h>

#include <utility>

namespace xt {

template <typename Traits>
class TOwned {
 public:
  using Value = typename Traits::Value;

  TOwned() noexcept : V(Traits::None()) {}
  explicit TOwned(Value Held) noexcept : V(Held) {}
  TOwned(TOwned&& Other) noexcept : V(Other.Release()) {}
  TOwned& operator=(TOwned&& Other) noexcept {
    if (this != &Other) Reset(Other.Release());
    return *this;
  }
  TOwned(const TOwned&) = delete;
  TOwned& operator=(const TOwned&) = delete;
  ~TOwned() { Reset(); }

  Value Get() const noexcept { return V; }
  explicit operator bool() const noexcept { return Traits::Valid(V); }
  // Gives up ownership without releasing.
  Value Release() noexcept { return std::exchange(V, Traits::None()); }
  // Releases what is held and takes Held instead.
  void Reset(Value Held = Traits::None()) noexcept {
    const Value Old = std::exchange(V, Held);
    if (Traits::Valid(Old)) Traits::Free(Old);
  }
  // For APIs that hand a new value back through a pointer.
  Value* Receive() noexcept {
    Reset();
    return &V;
  }

 private:
  Value V;
};

namespace owned {

template <typename T, auto FreeFn>
struct NullTraits {
  using Value = T;
  static Value None() noexcept { return Value{}; }
  static bool Valid(Value V) noexcept { return V != Value{}; }
  static void Free(Value V) noexcept { FreeFn(V); }
};

struct HandleTraits {
  using Value = HANDLE;
  static Value None() noexcept { return nullptr; }
  static bool Valid(Value V) noexcept {
    return V != nullptr && V != INVALID_HANDLE_VALUE;
  }
  static void Free(Value V) noexcept { CloseHandle(V); }
};

struct FindTraits {
  using Value = HANDLE;
  static Value None() noexcept { return INVALID_HANDLE_VALUE; }
  static bool Valid(Value V) noexcept {
    return V != nullptr && V != INVALID_HANDLE_VALUE;
  }
  static void Free(Value V) noexcept { FindClose(V); }
};

struct SocketTraits {
  using Value = SOCKET;
  static Value None() noexcept { return INVALID_SOCKET; }
  static bool Valid(Value V) noexcept { return V != INVALID_SOCKET; }
  static void Free(Value V) noexcept { closesocket(V); }
};

inline void ReleaseGdi(HGDIOBJ O) noexcept { DeleteObject(O); }
inline void ReleaseDc(HDC D) noexcept { DeleteDC(D); }
inline void ReleaseIcon(HICON I) noexcept { DestroyIcon(I); }
inline void ReleaseWindow(HWND W) noexcept { DestroyWindow(W); }
inline void ReleaseModule(HMODULE M) noexcept { FreeLibrary(M); }
inline void ReleaseGlobal(HGLOBAL G) noexcept { GlobalFree(G); }
inline void ReleaseTaskMem(void* P) noexcept { CoTaskMemFree(P); }
inline void ReleaseBstr(BSTR B) noexcept { SysFreeString(B); }
inline void ReleaseKey(HKEY K) noexcept { RegCloseKey(K); }

}  // namespace owned

using THandle = TOwned<owned::HandleTraits>;
using TFindHandle = TOwned<owned::FindTraits>;
using TModule = TOwned<owned::NullTraits<HMODULE, owned::ReleaseModule>>;
using TGdiObject = TOwned<owned::NullTraits<HGDIOBJ, owned::ReleaseGdi>>;
using TMemoryDC = TOwned<owned::NullTraits<HDC, owned::ReleaseDc>>;
using TIcon = TOwned<owned::NullTraits<HICON, owned::ReleaseIcon>>;
using TWindow = TOwned<owned::NullTraits<HWND, owned::ReleaseWindow>>;
using TGlobalBlock = TOwned<owned::NullTraits<HGLOBAL, owned::ReleaseGlobal>>;
using TCoTaskMem = TOwned<owned::NullTraits<void*, owned::ReleaseTaskMem>>;
using TBstr = TOwned<owned::NullTraits<BSTR, owned::ReleaseBstr>>;
using TSocket = TOwned<owned::SocketTraits>;
using TRegKey = TOwned<owned::NullTraits<HKEY, owned::ReleaseKey>>;

// A DC borrowed with GetDC / GetWindowDC, released with its window.
class TWindowDC {
 public:
  TWindowDC() noexcept = default;
  TWindowDC(HWND Wnd, HDC Dc) noexcept : W(Wnd), D(Dc) {}
  TWindowDC(TWindowDC&& O) noexcept
      : W(O.W), D(std::exchange(O.D, nullptr)) {}
  TWindowDC& operator=(TWindowDC&& O) noexcept {
    if (this != &O) {
      Reset();
      W = O.W;
      D = std::exchange(O.D, nullptr);
    }
    return *this;
  }
  TWindowDC(const TWindowDC&) = delete;
  TWindowDC& operator=(const TWindowDC&) = delete;
  ~TWindowDC() { Reset(); }
  static TWindowDC Client(HWND Wnd) noexcept { return {Wnd, GetDC(Wnd)}; }
  static TWindowDC Whole(HWND Wnd) noexcept { return {Wnd, GetWindowDC(Wnd)}; }
  HDC Get() const noexcept { return D; }
  explicit operator bool() const noexcept { return D != nullptr; }
  void Reset() noexcept {
    if (D) ReleaseDC(W, std::exchange(D, nullptr));
  }

 private:
  HWND W = nullptr;
  HDC D = nullptr;
};

// Selects an object into a DC and puts the previous one back on release.
class TSelection {
 public:
  TSelection(HDC Dc, HGDIOBJ Obj) noexcept
      : D(Dc), Old(Dc && Obj ? SelectObject(Dc, Obj) : nullptr) {}
  TSelection(const TSelection&) = delete;
  TSelection& operator=(const TSelection&) = delete;
  ~TSelection() {
    if (D && Old && Old != HGDI_ERROR) SelectObject(D, Old);
  }

 private:
  HDC D;
  HGDIOBJ Old;
};

// A global block locked for reading or writing; unlocked on release.
class TGlobalLock {
 public:
  explicit TGlobalLock(HGLOBAL Block) noexcept
      : B(Block), P(Block ? GlobalLock(Block) : nullptr) {}
  TGlobalLock(const TGlobalLock&) = delete;
  TGlobalLock& operator=(const TGlobalLock&) = delete;
  ~TGlobalLock() {
    if (P) GlobalUnlock(B);
  }
  void* Get() const noexcept { return P; }
  template <typename T>
  T* As() const noexcept {
    return static_cast<T*>(P);
  }
  explicit operator bool() const noexcept { return P != nullptr; }

 private:
  HGLOBAL B;
  void* P;
};

// A COM interface pointer; Release on destruction.
template <typename I>
class TComPtr {
 public:
  TComPtr() noexcept = default;
  explicit TComPtr(I* Held) noexcept : P(Held) {}
  TComPtr(TComPtr&& O) noexcept : P(std::exchange(O.P, nullptr)) {}
  TComPtr& operator=(TComPtr&& O) noexcept {
    if (this != &O) Reset(std::exchange(O.P, nullptr));
    return *this;
  }
  TComPtr(const TComPtr&) = delete;
  TComPtr& operator=(const TComPtr&) = delete;
  ~TComPtr() { Reset(); }

  I* Get() const noexcept { return P; }
  I* operator->() const noexcept { return P; }
  explicit operator bool() const noexcept { return P != nullptr; }
  void Reset(I* Held = nullptr) noexcept {
    I* Old = std::exchange(P, Held);
    if (Old) Old->Release();
  }
  // For CoCreateInstance / QueryInterface.
  I** Receive() noexcept {
    Reset();
    return &P;
  }
  void** ReceiveVoid() noexcept { return reinterpret_cast<void**>(Receive()); }
  // Asks the held object for another interface.
  template <typename J>
  HRESULT As(REFIID Iid, TComPtr<J>& Out) const noexcept {
    if (!P) return E_POINTER;
    return P->QueryInterface(Iid, Out.ReceiveVoid());
  }

 private:
  I* P = nullptr;
};

// An automation VARIANT, cleared on destruction.
class TVariantValue {
 public:
  TVariantValue() noexcept { VariantInit(&V); }
  TVariantValue(const TVariantValue&) = delete;
  TVariantValue& operator=(const TVariantValue&) = delete;
  ~TVariantValue() { VariantClear(&V); }
  VARIANT* Get() noexcept { return &V; }
  const VARIANT* Get() const noexcept { return &V; }
  VARIANT* Receive() noexcept {
    VariantClear(&V);
    return &V;
  }

 private:
  VARIANT V;
};

// One Winsock start-up; the matching clean-up on release when it worked.
class TWinsock {
 public:
  explicit TWinsock(WORD Version = MAKEWORD(2, 2)) noexcept {
    WSADATA Data;
    Error = WSAStartup(Version, &Data);
  }
  TWinsock(const TWinsock&) = delete;
  TWinsock& operator=(const TWinsock&) = delete;
  ~TWinsock() {
    if (Error == 0) WSACleanup();
  }
  bool Started() const noexcept { return Error == 0; }
  int ErrorCode() const noexcept { return Error; }

 private:
  int Error;
};

// The clipboard, opened for one step and closed again.
class TClipboardOpen {
 public:
  explicit TClipboardOpen(HWND Owner = nullptr) noexcept
      : Open(OpenClipboard(Owner) != FALSE) {}
  TClipboardOpen(const TClipboardOpen&) = delete;
  TClipboardOpen& operator=(const TClipboardOpen&) = delete;
  ~TClipboardOpen() {
    if (Open) CloseClipboard();
  }
  explicit operator bool() const noexcept { return Open; }

 private:
  bool Open;
};

// An ICMP echo handle from IcmpCreateFile (INVALID_HANDLE_VALUE is none).
namespace owned {
struct IcmpTraits : FindTraits {
  static void Free(Value V) noexcept { IcmpCloseHandle(V); }
};
}  // namespace owned
using TIcmpHandle = TOwned<owned::IcmpTraits>;

}  // namespace xt
