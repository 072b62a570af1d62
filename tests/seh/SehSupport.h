// Small probes for the structured-exception tests.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// SehProbe.S: calls the cdecl Target(A, B, C) with known values in EBX, ESI,
// EDI and EBP and records what they and ESP hold when it returns.
extern "C" {
struct XtSehProbeOut {
  uint32_t Result;
  int32_t EspDelta;
  uint32_t Ebx, Esi, Edi, Ebp;
};
extern XtSehProbeOut xt_seh_probe_out;
uint32_t xt_seh_probe(void* Target, void* A, void* B, void* C);
}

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

// Bytes in use in every heap of the process.
inline size_t HeapBusyBytes() {
  HANDLE Heaps[64];
  const DWORD Count = GetProcessHeaps(64, Heaps);
  size_t Total = 0;
  for (DWORD I = 0; I < Count && I < 64; ++I) {
    if (!HeapLock(Heaps[I])) continue;
    PROCESS_HEAP_ENTRY Entry{};
    while (HeapWalk(Heaps[I], &Entry))
      if (Entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) Total += Entry.cbData;
    HeapUnlock(Heaps[I]);
  }
  return Total;
}

// The value a new handle gets: handles are given out lowest free first, so
// handles left open push it up (the handle count reads 0 under Wine).
inline uintptr_t NextHandleValue() {
  HANDLE Probe = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  CloseHandle(Probe);
  return reinterpret_cast<uintptr_t>(Probe);
}

}  // namespace xttest
