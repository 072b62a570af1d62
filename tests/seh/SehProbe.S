# Calls a cdecl routine of three arguments with known values in EBX, ESI,
# EDI and EBP, and records what they and ESP hold when it returns.
#
# uint32_t xt_seh_probe(void* Target, void* A, void* B, void* C)   (cdecl)
# fills xt_seh_probe_out { Result, EspDelta, Ebx, Esi, Edi, Ebp }.

        .data
        .globl  _xt_seh_probe_out
_xt_seh_probe_out:
        .long   0, 0, 0, 0, 0, 0
probe_ebp:
        .long   0
probe_esp:
        .long   0

        .text
        .globl  _xt_seh_probe
_xt_seh_probe:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        pushl   20(%ebp)
        pushl   16(%ebp)
        pushl   12(%ebp)
        movl    8(%ebp), %eax
        movl    %ebp, probe_ebp
        movl    %esp, probe_esp
        movl    $0x11111111, %ebx
        movl    $0x22222222, %esi
        movl    $0x33333333, %edi
        movl    $0x44444444, %ebp
        call    *%eax
        movl    %eax, _xt_seh_probe_out
        movl    %esp, %eax
        subl    probe_esp, %eax
        movl    %eax, _xt_seh_probe_out+4
        movl    %ebx, _xt_seh_probe_out+8
        movl    %esi, _xt_seh_probe_out+12
        movl    %edi, _xt_seh_probe_out+16
        movl    %ebp, _xt_seh_probe_out+20
        movl    probe_ebp, %ebp
        movl    _xt_seh_probe_out, %eax
        leal    -12(%ebp), %esp
        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        ret
