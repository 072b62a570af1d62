// Small probes for the structured-exception tests.
#pragma once

#include <windows.h>

#include <cstddef>

namespace xttest {

// The head of this thread's SEH registration chain (FS:[0]).
inline void* SehChainHead() {
  void* Head;
  asm volatile("movl %%fs:0, %0" : "=r"(Head));
  return Head;
}

// Committed private memory of this process, summed over its regions (the
// private-bytes figure of GetProcessMemoryInfo reads 0 under Wine).
inline size_t CommittedPrivateBytes() {
  size_t Total = 0;
  MEMORY_BASIC_INFORMATION Info;
  for (const char* At = nullptr;
       VirtualQuery(At, &Info, sizeof Info) == sizeof Info;
       At = static_cast<const char*>(Info.BaseAddress) + Info.RegionSize) {
    if (Info.State == MEM_COMMIT && Info.Type == MEM_PRIVATE) Total += Info.RegionSize;
  }
  return Total;
}

}  // namespace xttest
