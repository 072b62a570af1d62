// The structured-exception boundary on its own: processor faults and raised
// exceptions inside the guarded routine, unwind handlers of the frames in
// between, nested boundaries, registers and stack afterwards.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "SehSupport.h"
#include "USehBoundary.h"

namespace {

using xt::SehGuardedCall;
using xt::TSehRecord;

// The pointer itself is volatile, so it is loaded anew at each use and the compiler cannot assume
// it is null. With a plain null constant the store could be dropped or replaced, and no access
// violation would occur.
int* volatile NullTarget = nullptr;

void Returns(void* C) { *static_cast<int*>(C) += 1; }
void DoesNothing(void*) {}
void WritesNull(void*) { *NullTarget = 7; }
void Raises(void*) {
  const ULONG_PTR Parameters[3] = {0x1234, 0xFEDCBA98, 42};
  RaiseException(0xE0ABCDEF, 0, 3, Parameters);
}
void RaisesNoncontinuable(void*) {
  RaiseException(0xE0000001, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}
// Fills the record to the most parameters RaiseException takes, so a copy that stops short or
// drops the last one shows up.
void RaisesFifteen(void*) {
  ULONG_PTR Parameters[EXCEPTION_MAXIMUM_PARAMETERS];
  for (ULONG_PTR I = 0; I < EXCEPTION_MAXIMUM_PARAMETERS; ++I) Parameters[I] = 100 + I;
  RaiseException(0xE0000015, 0, EXCEPTION_MAXIMUM_PARAMETERS, Parameters);
}

// Code, Flags and Parameters describe the expected record and are compared only where Returned is
// false. Flags stands for the noncontinuable bit alone.
struct TCase {
  const char* Name;
  void (*Fn)(void*);
  bool Returned;
  uint32_t Code, Flags;
  std::vector<uintptr_t> Parameters;
};

// For an access violation Windows gives two parameters: the kind of access, 1 for a write, and the
// address, here 0. Hence {1, 0} for the null write.
const TCase Cases[] = {
    {"returns", Returns, true, 0, 0, {}},
    {"null write", WritesNull, false, EXCEPTION_ACCESS_VIOLATION, 0, {1, 0}},
    {"raise", Raises, false, 0xE0ABCDEF, 0, {0x1234, 0xFEDCBA98, 42}},
    {"noncontinuable", RaisesNoncontinuable, false, 0xE0000001, EXCEPTION_NONCONTINUABLE, {}},
    {"fifteen parameters", RaisesFifteen, false, 0xE0000015, 0,
     {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114}},
};

// The other flag bits are masked off, since the system may set some of its own. The count is
// asserted before the loop, so no index passes what was recorded; a failed assert leaves only this
// helper, and the caller's loop goes on to the next case.
void ExpectRecord(const TCase& C, const TSehRecord& R) {
  EXPECT_EQ(R.Code, C.Code) << C.Name;
  EXPECT_EQ(R.Flags & EXCEPTION_NONCONTINUABLE, C.Flags) << C.Name;
  ASSERT_EQ(R.ParameterCount, C.Parameters.size()) << C.Name;
  for (size_t I = 0; I < C.Parameters.size(); ++I)
    EXPECT_EQ(R.Parameters[I], C.Parameters[I]) << C.Name << " parameter " << I;
}

TEST(SehBoundary, AnswersAndRecordsForEachCase) {
  for (const TCase& C : Cases) {
    void* const ChainBefore = xttest::SehChainHead();
    TSehRecord R;
    int Count = 0;
    EXPECT_EQ(SehGuardedCall(C.Fn, &Count, R), C.Returned) << C.Name;
    EXPECT_EQ(xttest::SehChainHead(), ChainBefore) << C.Name;
    if (C.Returned)
      EXPECT_EQ(Count, 1) << C.Name;
    else
      ExpectRecord(C, R);
  }
}

TEST(SehBoundary, KeepsStackAndCalleeSavedRegisters) {
  auto* Target = reinterpret_cast<void*>(&SehGuardedCall);
  for (const TCase& C : Cases) {
    TSehRecord R;
    int Count = 0;
    // The probe passes its three pointers on as the arguments of SehGuardedCall; the record, a
    // reference there, travels as its address.
    xt_seh_probe(Target, reinterpret_cast<void*>(C.Fn), &Count, &R);
    const XtSehProbeOut& Out = xt_seh_probe_out;
    // A bool comes back in the low byte of EAX and the rest of the register is unspecified, so
    // only that byte is compared.
    EXPECT_EQ(Out.Result & 0xFF, C.Returned ? 1u : 0u) << C.Name;
    EXPECT_EQ(Out.EspDelta, 0) << C.Name;
    EXPECT_EQ(Out.Ebx, 0x11111111u) << C.Name;
    EXPECT_EQ(Out.Esi, 0x22222222u) << C.Name;
    EXPECT_EQ(Out.Edi, 0x33333333u) << C.Name;
    EXPECT_EQ(Out.Ebp, 0x44444444u) << C.Name;
  }
}

// What Windows checks of the registration chain before it calls a handler
// (and, with SEHOP, of the whole chain), which Wine does not: every record
// on this thread's stack and 4-byte aligned, each one below the next, the
// handlers outside the stack, and the chain ended by 0xFFFFFFFF.
struct TChainCheck {
  void* Head = nullptr;
  bool Valid = false;
};

// Any broken rule returns early with Valid still false; only a walk that reaches the end mark sets
// it.
void ChecksTheChain(void* C) {
  auto* Check = static_cast<TChainCheck*>(C);
  uintptr_t Low, High;  // the thread's stack, from its TIB
  // In the 32-bit TIB, fs:4 holds the upper end of the stack and fs:8 its lower limit.
  asm volatile("movl %%fs:8, %0\n\tmovl %%fs:4, %1" : "=r"(Low), "=r"(High));
  Check->Head = xttest::SehChainHead();
  Check->Valid = false;
  for (auto* R = static_cast<const EXCEPTION_REGISTRATION_RECORD*>(Check->Head);
       reinterpret_cast<uintptr_t>(R) != 0xFFFFFFFF; R = R->Next) {
    const auto At = reinterpret_cast<uintptr_t>(R);
    const auto Handler = reinterpret_cast<uintptr_t>(R->Handler);
    const auto Next = reinterpret_cast<uintptr_t>(R->Next);
    if (At < Low || At + sizeof *R > High || (At & 3) != 0) return;
    if (Handler >= Low && Handler < High) return;
    // Addresses must strictly rise, which also ends the walk on a looping chain: a link back to an
    // earlier record fails here.
    if (Next != 0xFFFFFFFF && Next <= At) return;
  }
  Check->Valid = true;
}

TEST(SehBoundary, ItsRegistrationKeepsTheChainAsWindowsDemands) {
  void* const ChainBefore = xttest::SehChainHead();
  TChainCheck Check;
  TSehRecord R;
  ASSERT_TRUE(SehGuardedCall(ChecksTheChain, &Check, R));
  EXPECT_TRUE(Check.Valid);
  // The boundary's own record heads the chain inside and links to the old head.
  ASSERT_NE(Check.Head, ChainBefore);
  EXPECT_EQ(static_cast<EXCEPTION_REGISTRATION_RECORD*>(Check.Head)->Next, ChainBefore);
  // Two boundaries deep, likewise.
  struct TTwice {
    TChainCheck Inner;
    TSehRecord Record;
  } Twice;
  // A lambda without captures converts to the plain function pointer the boundary takes, so its
  // data comes through C.
  auto Nest = [](void* C) {
    auto* T = static_cast<TTwice*>(C);
    // The result can be ignored: if the inner call faulted, Valid would stay false and the test
    // would fail.
    SehGuardedCall(ChecksTheChain, &T->Inner, T->Record);
  };
  ASSERT_TRUE(SehGuardedCall(Nest, &Twice, R));
  EXPECT_TRUE(Twice.Inner.Valid);
}

// A registration of the callee's own between the raise and the boundary:
// it is asked first, declines, and is then unwound.
struct TCalleeFrame {
  // The system reads this as a registration record, so the link must come first and the handler
  // second.
  TCalleeFrame* Next;
  void* Handler;
};
// Global because the handler is called by the system and gets no pointer of the test's own; the
// test clears it first.
std::vector<DWORD> CalleeFlagsSeen;

extern "C" EXCEPTION_DISPOSITION CalleeHandler(EXCEPTION_RECORD* Record, void*, CONTEXT*, void*) {
  CalleeFlagsSeen.push_back(Record->ExceptionFlags);
  return ExceptionContinueSearch;
}

void RaisesUnderCalleeFrame(void*) {
  TCalleeFrame Frame{static_cast<TCalleeFrame*>(xttest::SehChainHead()),
                     reinterpret_cast<void*>(&CalleeHandler)};
  // The memory clobber makes the compiler store Frame's fields before the frame is linked in.
  // Nothing here unlinks it: Raises does not come back, so the unwind has to take it off the
  // chain.
  asm volatile("movl %0, %%fs:0" : : "r"(&Frame) : "memory");
  Raises(nullptr);
}

TEST(SehBoundary, UnwindsTheFramesInBetween) {
  CalleeFlagsSeen.clear();
  void* const ChainBefore = xttest::SehChainHead();
  TSehRecord R;
  EXPECT_FALSE(SehGuardedCall(RaisesUnderCalleeFrame, nullptr, R));
  EXPECT_EQ(R.Code, 0xE0ABCDEFu);
  EXPECT_EQ(xttest::SehChainHead(), ChainBefore);
  // One call in the search for a handler, with the unwinding flag clear, and one in the unwind,
  // with it set.
  ASSERT_EQ(CalleeFlagsSeen.size(), 2u);
  EXPECT_EQ(CalleeFlagsSeen[0] & EXCEPTION_UNWINDING, 0u);
  EXPECT_NE(CalleeFlagsSeen[1] & EXCEPTION_UNWINDING, 0u);
}

struct TNested {
  bool InnerReturned = true;
  TSehRecord Inner;
  void (*InnerFn)(void*);
  void (*After)(void*);
};

void Nested(void* C) {
  auto* N = static_cast<TNested*>(C);
  int Count = 0;
  N->InnerReturned = SehGuardedCall(N->InnerFn, &Count, N->Inner);
  // Runs after the inner boundary has ended, so an exception from here belongs to the outer one.
  N->After(nullptr);
}

TEST(SehBoundary, NestedBoundariesClaimInnermostFirst) {
  struct {
    void (*InnerFn)(void*);
    void (*After)(void*);
    bool InnerReturned, OuterReturned;
    uint32_t InnerCode, OuterCode;
  } const Table[] = {
      {WritesNull, Raises, false, false, EXCEPTION_ACCESS_VIOLATION, 0xE0ABCDEF},
      {Raises, DoesNothing, false, true, 0xE0ABCDEF, 0},
      {Returns, WritesNull, true, false, 0, EXCEPTION_ACCESS_VIOLATION},
  };
  for (const auto& T : Table) {
    // InnerReturned starts true, so a false seen later was really stored by the inner call. In the
    // first row the inner boundary takes the null write, Nested carries on, and the outer one
    // takes the raise from After.
    TNested N{true, {}, T.InnerFn, T.After};
    TSehRecord Outer;
    void* const ChainBefore = xttest::SehChainHead();
    EXPECT_EQ(SehGuardedCall(Nested, &N, Outer), T.OuterReturned);
    EXPECT_EQ(xttest::SehChainHead(), ChainBefore);
    EXPECT_EQ(N.InnerReturned, T.InnerReturned);
    if (!T.InnerReturned) {
      EXPECT_EQ(N.Inner.Code, T.InnerCode);
    }
    if (!T.OuterReturned) {
      EXPECT_EQ(Outer.Code, T.OuterCode);
    }
  }
}

TEST(SehBoundary, TemplateCarriesCxxExceptionsAndLambdas) {
  TSehRecord R;
  int Seen = 0;
  auto Fine = [&] { Seen = 5; };
  EXPECT_TRUE(xt::SehGuarded(Fine, R));
  EXPECT_EQ(Seen, 5);
  auto Faults = [&] { *NullTarget = Seen; };
  EXPECT_FALSE(xt::SehGuarded(Faults, R));
  EXPECT_EQ(R.Code, static_cast<uint32_t>(EXCEPTION_ACCESS_VIOLATION));
  // A C++ exception is not to be turned into a false result: the int must reach the caller of
  // SehGuarded.
  auto Throws = [] { throw 17; };
  EXPECT_THROW(xt::SehGuarded(Throws, R), int);
}

TEST(SehBoundary, RaiseHostExceptionRaisesTheRecordAgain) {
  for (const TCase& C : Cases) {
    if (C.Returned) continue;
    TSehRecord First;
    // A null context will do, as only Returns dereferences it and that case is skipped.
    ASSERT_FALSE(SehGuardedCall(C.Fn, nullptr, First));
    TSehRecord Again;
    auto Raise = [&] { xt::RaiseHostException(First); };
    ASSERT_FALSE(xt::SehGuarded(Raise, Again)) << C.Name;
    // Compared with the table rather than with First, so a value lost in the first recording is
    // noticed too.
    ExpectRecord(C, Again);
  }
}

TEST(SehBoundary, RepeatedRaisesLeaveNothingBehind) {
  TSehRecord R;
  // Warm-up rounds, so that memory committed once on first use is already in the baseline.
  for (int I = 0; I < 200; ++I) SehGuardedCall(WritesNull, nullptr, R);
  const size_t Before = xttest::CommittedPrivateBytes();
  void* const ChainBefore = xttest::SehChainHead();
  auto* Target = reinterpret_cast<void*>(&SehGuardedCall);
  for (int I = 0; I < 4000; ++I) {
    // Odd rounds fault and even ones raise. A leak of 32 bytes a round would add up to 128,000
    // bytes, about twice the 65,536 allowed below.
    xt_seh_probe(Target, reinterpret_cast<void*>(I % 2 ? WritesNull : Raises), nullptr, &R);
    ASSERT_EQ(xt_seh_probe_out.EspDelta, 0) << I;
    ASSERT_EQ(xt_seh_probe_out.Ebx, 0x11111111u) << I;
  }
  EXPECT_EQ(xttest::SehChainHead(), ChainBefore);
  EXPECT_LT(xttest::CommittedPrivateBytes(), Before + 64 * 1024);
}

}  // namespace
