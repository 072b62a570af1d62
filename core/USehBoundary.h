// The structured-exception boundary. Two kinds of code can raise a Windows
// structured exception (SEH) into the plug-in's frames, which GCC's DWARF
// unwinding neither catches nor unwinds:
//   - a host callback, when the host reports an error the native way: the
//     error must pass through to the host, but only after the plug-in's own
//     frames have been unwound (texts freed, global blocks freed, temporary
//     files deleted);
//   - a foreign plug-in library the TLP reader calls into: its fault must be
//     contained and reported, and the host must carry on.
// Both are served by SehGuardedCall: it runs a routine inside an SEH frame of
// the plug-in's own and, when a structured exception is raised while it
// runs, unwinds the frames above back to that frame and hands the exception
// record over. It is used only around such calls, so a processor fault in
// the plug-in's own code is never claimed by it. C++ frames between the raise
// and the boundary (the callee's) are passed over without their destructors.
#pragma once

#include <cstdint>
#include <exception>

namespace xt {

// What a structured exception carried.
struct TSehRecord {
  uint32_t Code = 0;
  uint32_t Flags = 0;
  void* Address = nullptr;
  uint32_t ParameterCount = 0;  // at most 15
  uintptr_t Parameters[15] = {};
};

// Runs Fn(Context) inside the plug-in's own SEH frame. Answers true when Fn
// returned normally. When a structured exception is raised while Fn runs,
// the frames between are unwound (their SEH unwind handlers run), Record
// receives the exception and the answer is false.
// Fn itself must hold no C++ objects with destructors across the raise: use
// it around one foreign call, with plain values in Context. Fn must not let
// a C++ exception out (the frame of the boundary cannot be unwound by one).
// Nested calls work: the innermost boundary claims first. Callee-saved
// registers and ESP are as before the call on both answers.
bool SehGuardedCall(void (*Fn)(void*), void* Context, TSehRecord& Record);

// SehGuardedCall around Call(): a C++ exception Call throws is carried over
// the boundary and thrown again after it.
template <typename F>
bool SehGuarded(F& Call, TSehRecord& Record) {
  struct TCarry {
    F* Call;
    std::exception_ptr Error;
  } Carry{&Call, {}};
  const bool Done = SehGuardedCall(
      [](void* C) {
        auto* Carried = static_cast<TCarry*>(C);
        try {
          (*Carried->Call)();
        } catch (...) {
          Carried->Error = std::current_exception();
        }
      },
      &Carry, Record);
  if (Carry.Error) std::rethrow_exception(Carry.Error);
  return Done;
}

// A structured exception raised inside a host callback, travelling as a C++
// exception through the plug-in's frames so that every destructor runs.
// It deliberately does not derive from std::exception: no action's error
// handling may swallow it. A catch (...) in plug-in code must let it pass:
//     catch (const THostException&) { throw; } catch (...) { ... }
// The entry points raise the original structured exception again
// (RaiseHostException) once the plug-in's frames are gone.
struct THostException {
  TSehRecord Record;
};

// Raises Record again as a structured exception with the same code, flags
// and parameters. Does not return.
[[noreturn]] void RaiseHostException(const TSehRecord& Record);

// Calls into the host: Call() runs inside the boundary, and a structured
// exception raised there continues as THostException. Call must be a plain
// call of a host routine with arguments that need no clean-up.
template <typename F>
void CallHost(F&& Call) {
  TSehRecord Record;
  if (!SehGuarded(Call, Record)) throw THostException{Record};
}

// The body of an entry point that calls back into the host. A host
// exception raised inside is raised again once every C++ object of the body
// is gone; any other C++ exception, which the host could not handle, gives
// Fallback.
template <typename R, typename F>
R RunEntryPoint(R Fallback, F&& Body) {
  TSehRecord Raised;
  bool HostRaised = false;
  R Answer = Fallback;
  try {
    Answer = Body();
  } catch (const THostException& Error) {
    Raised = Error.Record;
    HostRaised = true;
  } catch (...) {
    // The host could not handle it: the answer stays Fallback.
  }
  if (HostRaised) RaiseHostException(Raised);
  return Answer;
}

template <typename F>
void RunEntryPoint(F&& Body) {
  RunEntryPoint(0, [&] {
    Body();
    return 0;
  });
}

}  // namespace xt
