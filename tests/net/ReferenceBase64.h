// A plain Base64 encoder for checking the plug-in's: one bit at a time, so it
// shares nothing with the table-driven coder under test. Its output is
// checked against Linux base64 -w0 by net_reference_test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nettest {

inline std::string ReferenceBase64(std::string_view Bytes) {
  static const char Alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string Out;
  Out.reserve((Bytes.size() + 2) / 3 * 4);
  uint32_t Bits = 0;
  int Count = 0;
  for (const char C : Bytes) {
    for (int Bit = 7; Bit >= 0; --Bit) {
      Bits = Bits << 1 | ((static_cast<unsigned char>(C) >> Bit) & 1);
      if (++Count == 6) {
        Out += Alphabet[Bits];
        Bits = 0;
        Count = 0;
      }
    }
  }
  if (Count > 0) Out += Alphabet[Bits << (6 - Count)];
  while (Out.size() % 4) Out += '=';
  return Out;
}

// A fixed pseudo-random byte sequence, the same on every run.
inline std::string RandomBytes(size_t Size, uint32_t Seed) {
  std::string Out(Size, '\0');
  uint32_t State = Seed;
  for (char& C : Out) {
    State = State * 1664525u + 1013904223u;
    C = static_cast<char>(State >> 24);
  }
  return Out;
}

}  // namespace nettest
