// Basic types shared by the whole plug-in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace xt {

// A host text: the address of a zero-terminated 8-bit ANSI text.
using PChar = const char*;

// A list of texts indexed from 0 (what SplitString gives).
using TArrayStrings = std::vector<std::string>;

}  // namespace xt

// The host's calling convention: first three integer arguments in EAX, EDX,
// ECX; the callee removes the stack arguments; the result comes back in EAX.
// Stack arguments are pushed first-to-last by the host, so a routine with
// more than three arguments declares its stack arguments in reverse order.
#define XT_HOSTCALL __attribute__((regparm(3), stdcall))
