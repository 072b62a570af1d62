// The structured-exception boundary: an SEH registration of the plug-in's
// own on the thread's FS:[0] chain around one call.
//
// XtSehCall(Fn, Context, Record) (cdecl, below) saves EBX, ESI, EDI and EBP,
// pushes a registration
//     +0  previous registration (FS:[0] on entry)
//     +4  XtSehHandler
//     +8  Record
//     +12 EBP of XtSehCall
// and makes it the head of the chain, then calls Fn(Context). When Fn returns
// the registration is removed and the answer is 1.
//
// When a structured exception is dispatched while Fn runs, the registrations
// above ours belong to the code Fn called, none of which claimed it, so it
// reaches XtSehHandler. The handler copies the record, lets RtlUnwind run the
// unwind handlers of every registration above ours (the callee's own
// clean-up, its finally blocks) and leave ours at the head of the chain, and
// then resumes XtSehCall after the call with ESP at the registration and EBP
// restored: the registration is removed, the saved registers come back and
// the answer is 0. A registration reached while unwinding (somebody further
// up claimed an exception) declines.
#include "USehBoundary.h"

#include <windows.h>

#include <algorithm>

extern "C" {
int XtSehCall(void (*Fn)(void*), void* Context, xt::TSehRecord* Record);

void XtSehCopyRecord(const EXCEPTION_RECORD* From, xt::TSehRecord* To) {
  To->Code = From->ExceptionCode;
  To->Flags = From->ExceptionFlags;
  To->Address = From->ExceptionAddress;
  To->ParameterCount = std::min<DWORD>(From->NumberParameters, EXCEPTION_MAXIMUM_PARAMETERS);
  for (uint32_t I = 0; I < 15; ++I)
    To->Parameters[I] = I < To->ParameterCount ? From->ExceptionInformation[I] : 0;
}
}

asm(R"(
        .section .text
        .globl  _XtSehCall
        .def    _XtSehCall; .scl 2; .type 32; .endef
_XtSehCall:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        pushl   %ebp                    # +12 EBP to resume with
        pushl   16(%ebp)                # +8  Record
        pushl   $_XtSehHandler          # +4  handler
        pushl   %fs:0                   # +0  previous registration
        movl    %esp, %fs:0
        pushl   12(%ebp)
        call    *8(%ebp)
        movl    $1, %eax
.LXtSehLeave:
        movl    -28(%ebp), %ecx         # the registration sits at EBP-28
        movl    %ecx, %fs:0
        leal    -12(%ebp), %esp
        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        ret
.LXtSehResume:
        cld
        xorl    %eax, %eax
        jmp     .LXtSehLeave

# EXCEPTION_DISPOSITION XtSehHandler(EXCEPTION_RECORD*, void* Registration,
#                                    CONTEXT*, void*)          (cdecl)
        .def    _XtSehHandler; .scl 3; .type 32; .endef
_XtSehHandler:
        movl    4(%esp), %eax
        testl   $6, 4(%eax)             # EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND
        jnz     1f
        movl    8(%esp), %ecx
        pushl   8(%ecx)
        pushl   %eax
        call    _XtSehCopyRecord
        addl    $8, %esp
        movl    4(%esp), %eax
        movl    8(%esp), %ecx
        pushl   $0                      # return value
        pushl   %eax                    # the exception being unwound for
        pushl   $2f                     # target address
        pushl   %ecx                    # unwind down to our registration
        call    _RtlUnwind@16
2:      movl    8(%esp), %esp           # ESP = the registration
        movl    12(%esp), %ebp
        jmp     .LXtSehResume
1:      movl    $1, %eax                # ExceptionContinueSearch
        ret
)");

namespace xt {

bool SehGuardedCall(void (*Fn)(void*), void* Context, TSehRecord& Record) {
  return XtSehCall(Fn, Context, &Record) != 0;
}

void RaiseHostException(const TSehRecord& Record) {
  const auto* Parameters =
      Record.ParameterCount ? reinterpret_cast<const ULONG_PTR*>(Record.Parameters) : nullptr;
  RaiseException(Record.Code, Record.Flags & EXCEPTION_NONCONTINUABLE,
                 std::min<uint32_t>(Record.ParameterCount, 15), Parameters);
  // A handler that answers "continue execution" to a continuable exception
  // comes back here, but the frames it would continue in are gone.
  RaiseException(static_cast<DWORD>(STATUS_NONCONTINUABLE_EXCEPTION), EXCEPTION_NONCONTINUABLE,
                 0, nullptr);
  __builtin_unreachable();
}

}  // namespace xt
