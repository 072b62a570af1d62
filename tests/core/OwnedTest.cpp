// The owning types release what they hold on every path.
#include <gtest/gtest.h>

#include "UOwned.h"

namespace {

// GetHandleInformation fails for a closed handle, which lets the tests ask about a raw value after
// its owner is gone.
bool HandleIsOpen(HANDLE H) {
  DWORD Flags = 0;
  return GetHandleInformation(H, &Flags) != FALSE;
}

TEST(Owned, HandleClosedAtScopeEndAndOnException) {
  HANDLE Raw = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ASSERT_TRUE(HandleIsOpen(Raw));
  { xt::THandle H(Raw); EXPECT_TRUE(H); }
  EXPECT_FALSE(HandleIsOpen(Raw));

  Raw = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  try {
    xt::THandle H(Raw);
    // The exception leaves the block while H owns the handle, so only stack unwinding can close
    // it.
    throw 1;
  } catch (int) {
  }
  EXPECT_FALSE(HandleIsOpen(Raw));
}

TEST(Owned, ReleaseGivesUpAndMoveTransfers) {
  HANDLE Raw = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  {
    xt::THandle A(Raw);
    xt::THandle B(std::move(A));
    EXPECT_FALSE(A);
    EXPECT_EQ(B.Get(), Raw);
    // After Release neither A nor B owns the event, so the end of the block must leave it open.
    EXPECT_EQ(B.Release(), Raw);
  }
  EXPECT_TRUE(HandleIsOpen(Raw));
  // Ownership came back to the test with Release, so it has to close the event itself.
  CloseHandle(Raw);
  // The "none" values are never released.
  xt::THandle Invalid(INVALID_HANDLE_VALUE);
  xt::TFindHandle NoSearch;
  EXPECT_FALSE(Invalid);
  EXPECT_FALSE(NoSearch);
}

// Counts references without deleting itself at zero, so it can live on the stack and be inspected
// after the last release.
struct CountedUnknown : IUnknown {
  int Refs = 1;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** Out) override {
    *Out = this;
    ++Refs;
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++Refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --Refs; }
};

TEST(Owned, ComPointerReleasedOnce) {
  CountedUnknown Object;
  {
    // The pointer takes over the reference the object starts with and adds none. As() adds the
    // second one for Q, and both are given back at the end of the block, 2 down to 0.
    xt::TComPtr<IUnknown> P(&Object);
    xt::TComPtr<IUnknown> Q;
    EXPECT_EQ(P.As(IID_IUnknown, Q), S_OK);
    EXPECT_EQ(Object.Refs, 2);
  }
  EXPECT_EQ(Object.Refs, 0);
}

TEST(Owned, GlobalBlockLockedAndFreed) {
  HGLOBAL Raw = GlobalAlloc(GMEM_MOVEABLE, 16);
  {
    xt::TGlobalBlock Block(Raw);
    // Declared after Block and therefore destroyed before it: the memory is unlocked first and
    // freed second.
    xt::TGlobalLock Lock(Block.Get());
    ASSERT_TRUE(Lock);
    Lock.As<char>()[0] = 'x';
    // The low byte of GlobalFlags holds the lock count.
    EXPECT_EQ(GlobalFlags(Raw) & GMEM_LOCKCOUNT, 1u);
  }
  EXPECT_EQ(GlobalFlags(Raw), GMEM_INVALID_HANDLE);
}

}  // namespace
