# The host's side of the calling convention, written out by hand so that the
# plug-in's entry points and its callback calls are checked against the
# convention itself, not against the compiler attribute the plug-in uses.

        .text

# uint32_t xt_abi_call(void* Fn, uint32_t Eax, uint32_t Edx, uint32_t Ecx,
#                      const uint32_t* Stack, uint32_t Count, XtAbiOut* Out)
# (cdecl). Loads EAX, EDX, ECX, pushes Stack[0] first and Stack[Count-1]
# last, calls Fn, and reports how far ESP moved and whether the callee kept
# EBX and ESI. Returns what the callee left in EAX.
        .globl  _xt_abi_call
_xt_abi_call:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        movl    %esp, %edi              # ESP before the stack arguments
        movl    24(%ebp), %esi
        xorl    %ebx, %ebx
1:      cmpl    28(%ebp), %ebx
        jae     2f
        pushl   (%esi,%ebx,4)
        incl    %ebx
        jmp     1b
2:      movl    8(%ebp), %ebx           # the callee must keep EBX...
        movl    $0x5EB15EB1, %esi       # ...and ESI
        movl    12(%ebp), %eax
        movl    16(%ebp), %edx
        movl    20(%ebp), %ecx
        call    *%ebx
        movl    %esp, %ecx
        subl    %edi, %ecx              # ESP after the call minus ESP before pushes
        movl    %edi, %esp
        movl    32(%ebp), %edx
        movl    %ecx, 0(%edx)
        xorl    %ecx, %ecx
        cmpl    $0x5EB15EB1, %esi
        sete    %cl
        movl    %ecx, 4(%edx)
        xorl    %ecx, %ecx
        cmpl    8(%ebp), %ebx
        sete    %cl
        movl    %ecx, 8(%edx)
        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        ret

# Host callbacks. Each hands EAX, EDX, ECX and the three stack values above
# its return address to
#   void xt_abi_record(int Which, uint32_t Eax, uint32_t Edx, uint32_t Ecx,
#                      uint32_t Esp4, uint32_t Esp8, uint32_t Esp12)   (cdecl)
# and then returns the way the host's routine would: add-action removes its
# three stack values, the others have none.
.macro  XT_STUB name, which, popbytes
        .globl  \name
\name:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   16(%ebp)
        pushl   12(%ebp)
        pushl   8(%ebp)
        pushl   %ecx
        pushl   %edx
        pushl   %eax
        pushl   $\which
        call    _xt_abi_record
        addl    $28, %esp
        popl    %ebp
        .if \popbytes
        ret     $\popbytes
        .else
        ret
        .endif
.endm

        XT_STUB _xt_abi_add_action, 1, 12
        XT_STUB _xt_abi_get_var, 2, 0
        XT_STUB _xt_abi_set_var, 3, 0
        XT_STUB _xt_abi_script_line, 4, 0
        XT_STUB _xt_abi_interface_access, 5, 0
