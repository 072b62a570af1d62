// URL and Base64 coding: pure byte work, no Windows.
#include <cpuid.h>
#include <immintrin.h>

#include <array>
#include <cstring>

#include "UUtilities.h"

namespace xt {

// ---- URL coding ------------------------------------------------------------

namespace {

constexpr char kUpperHex[] = "0123456789ABCDEF";

constexpr bool IsUrlSafe(unsigned char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') ||
         (C >= '0' && C <= '9') || C == '-' || C == '.' || C == '_';
}

}  // namespace

std::string UrlEncode(std::string_view Text) {
  std::string Out;
  Out.reserve(Text.size());
  for (const char Ch : Text) {
    const auto C = static_cast<unsigned char>(Ch);
    if (IsUrlSafe(C)) {
      Out += Ch;
    } else {
      Out += '%';
      Out += kUpperHex[C >> 4];
      Out += kUpperHex[C & 15];
    }
  }
  return Out;
}

std::string UrlDecode(std::string_view Text) {
  std::string Out;
  Out.reserve(Text.size());
  size_t I = 0;
  while (I < Text.size()) {
    if (Text[I] != '%') {
      Out += Text[I++];
      continue;
    }
    // One or two hexadecimal digits, and nothing else, follow the "%".
    const std::string_view Digits = Text.substr(I + 1, 2);
    int Value = 0;
    for (const char D : Digits) {
      const int V = HexDigitValue(D);
      if (V < 0) return {};
      Value = Value * 16 + V;
    }
    if (Digits.empty()) return {};
    Out += static_cast<char>(Value);
    I += 1 + Digits.size();
  }
  return Out;
}

// ---- Base64 ------------------------------------------------------------------

namespace {

constexpr char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Two characters for every 12-bit value, so one group of 3 bytes takes two
// look-ups.
struct TPairTable {
  std::array<char, 4096 * 2> Chars{};
  constexpr TPairTable() {
    for (int V = 0; V < 4096; ++V) {
      Chars[V * 2] = kAlphabet[V >> 6];
      Chars[V * 2 + 1] = kAlphabet[V & 63];
    }
  }
};
constexpr TPairTable kPairs;

constexpr uint32_t kNotData = 0x80000000u;
constexpr int kFill = 64, kSkip = -1;

// For each character: its 6-bit value in the place of one of the four
// characters of a group, or kNotData for "=" and anything outside the
// alphabet. One group decodes with four look-ups and one test.
struct TDecodeTables {
  std::array<std::array<uint32_t, 256>, 4> Placed{};
  std::array<int8_t, 256> Value{};  // 0..63, kFill or kSkip
  constexpr TDecodeTables() {
    for (int C = 0; C < 256; ++C) {
      Value[C] = kSkip;
      for (auto& Table : Placed) Table[C] = kNotData;
    }
    Value['='] = kFill;
    for (int V = 0; V < 64; ++V) {
      const auto C = static_cast<unsigned char>(kAlphabet[V]);
      Value[C] = static_cast<int8_t>(V);
      for (int Place = 0; Place < 4; ++Place)
        Placed[Place][C] = static_cast<uint32_t>(V) << (18 - 6 * Place);
    }
  }
};
constexpr TDecodeTables kDecode;

inline void PutPair(char* Out, uint32_t Twelve) {
  std::memcpy(Out, &kPairs.Chars[Twelve * 2], 2);
}

}  // namespace

uint64_t Base64EncodedSize(uint64_t Bytes) { return (Bytes + 2) / 3 * 4; }

namespace {

char* EncodePlain(const void* In, size_t Size, char* Out) {
  const auto* P = static_cast<const unsigned char*>(In);
  const unsigned char* const Whole = P + Size / 3 * 3;
  while (P != Whole) {
    const uint32_t V = uint32_t{P[0]} << 16 | uint32_t{P[1]} << 8 | P[2];
    PutPair(Out, V >> 12);
    PutPair(Out + 2, V & 0xFFF);
    P += 3;
    Out += 4;
  }
  switch (Size % 3) {
    case 1: {
      const uint32_t V = uint32_t{P[0]} << 16;
      PutPair(Out, V >> 12);
      Out[2] = Out[3] = '=';
      Out += 4;
      break;
    }
    case 2: {
      const uint32_t V = uint32_t{P[0]} << 16 | uint32_t{P[1]} << 8;
      PutPair(Out, V >> 12);
      Out[2] = kAlphabet[(V >> 6) & 63];
      Out[3] = '=';
      Out += 4;
      break;
    }
    default:
      break;
  }
  return Out;
}

// The vector coders turn each group of three bytes, held in a 32-bit lane
// by a byte shuffle, into four characters: two multiplies move its four
// 6-bit values into bytes of their own, and a second shuffle picks, by range
// of the value, what to add to make its character: 0-25 (slot 13), 26-51
// (slot 0), 52-61 (slots 1-10), 62 and 63 (slots 11 and 12). The stack may
// come 4-byte aligned from the host, so they realign it.
#define XT_BASE64_SPREAD 1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10
#define XT_BASE64_OFFSETS                                                        \
  'a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, \
      '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0

// Twelve bytes at a time into sixteen characters. Each load takes 16
// bytes, so the loop stops while 16 remain; the plain coder does the rest.
__attribute__((target("ssse3"), force_align_arg_pointer)) char* EncodeSsse3(
    const void* In, size_t Size, char* Out) {
  const auto* P = static_cast<const unsigned char*>(In);
  const __m128i Spread = _mm_setr_epi8(XT_BASE64_SPREAD);
  const __m128i Offsets = _mm_setr_epi8(XT_BASE64_OFFSETS);
  size_t Left = Size;
  while (Left >= 16) {
    const __m128i Bytes = _mm_shuffle_epi8(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(P)), Spread);
    const __m128i High = _mm_mulhi_epu16(_mm_and_si128(Bytes, _mm_set1_epi32(0x0FC0FC00)),
                                         _mm_set1_epi32(0x04000040));
    const __m128i Low = _mm_mullo_epi16(_mm_and_si128(Bytes, _mm_set1_epi32(0x003F03F0)),
                                        _mm_set1_epi32(0x01000010));
    const __m128i Values = _mm_or_si128(High, Low);
    const __m128i Slot = _mm_or_si128(
        _mm_subs_epu8(Values, _mm_set1_epi8(51)),
        _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), Values), _mm_set1_epi8(13)));
    const __m128i Chars = _mm_add_epi8(_mm_shuffle_epi8(Offsets, Slot), Values);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(Out), Chars);
    P += 12;
    Out += 16;
    Left -= 12;
  }
  return EncodePlain(P, Left, Out);
}

// The same 24 bytes at a time, twelve in each half of an AVX2 register;
// the loop stops while 32 remain and the SSSE3 coder does the rest.
__attribute__((target("avx2"), force_align_arg_pointer)) char* EncodeAvx2(
    const void* In, size_t Size, char* Out) {
  const auto* P = static_cast<const unsigned char*>(In);
  const __m256i Spread = _mm256_setr_epi8(XT_BASE64_SPREAD, XT_BASE64_SPREAD);
  const __m256i Offsets = _mm256_setr_epi8(XT_BASE64_OFFSETS, XT_BASE64_OFFSETS);
  size_t Left = Size;
  while (Left >= 32) {
    const __m256i Loaded = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(P))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(P + 12)), 1);
    const __m256i Bytes = _mm256_shuffle_epi8(Loaded, Spread);
    const __m256i High = _mm256_mulhi_epu16(
        _mm256_and_si256(Bytes, _mm256_set1_epi32(0x0FC0FC00)), _mm256_set1_epi32(0x04000040));
    const __m256i Low = _mm256_mullo_epi16(
        _mm256_and_si256(Bytes, _mm256_set1_epi32(0x003F03F0)), _mm256_set1_epi32(0x01000010));
    const __m256i Values = _mm256_or_si256(High, Low);
    const __m256i Slot = _mm256_or_si256(
        _mm256_subs_epu8(Values, _mm256_set1_epi8(51)),
        _mm256_and_si256(_mm256_cmpgt_epi8(_mm256_set1_epi8(26), Values),
                         _mm256_set1_epi8(13)));
    const __m256i Chars = _mm256_add_epi8(_mm256_shuffle_epi8(Offsets, Slot), Values);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(Out), Chars);
    P += 24;
    Out += 32;
    Left -= 24;
  }
  return EncodeSsse3(P, Left, Out);
}

#undef XT_BASE64_SPREAD
#undef XT_BASE64_OFFSETS

// AVX2 needs the processor's support and the system's: it must save the
// upper halves of the registers on a switch (XCR0 bits 1 and 2).
bool CanRunAvx2() {
  unsigned A = 0, B = 0, C = 0, D = 0;
  if (!__get_cpuid(1, &A, &B, &C, &D) || !(C & bit_OSXSAVE) || !(C & bit_AVX)) return false;
  unsigned Low = 0, High = 0;
  __asm__("xgetbv" : "=a"(Low), "=d"(High) : "c"(0));
  if ((Low & 6) != 6) return false;
  return __get_cpuid_count(7, 0, &A, &B, &C, &D) && (B & bit_AVX2) != 0;
}

TBase64Coder BestCoder() {
  static const TBase64Coder Best = [] {
    if (CanRunAvx2()) return TBase64Coder::Avx2;
    unsigned A = 0, B = 0, C = 0, D = 0;
    if (__get_cpuid(1, &A, &B, &C, &D) && (C & bit_SSSE3)) return TBase64Coder::Ssse3;
    return TBase64Coder::Plain;
  }();
  return Best;
}

}  // namespace

bool Base64CanRun(TBase64Coder Coder) { return Coder <= BestCoder(); }

char* Base64EncodeWith(TBase64Coder Coder, const void* In, size_t Size, char* Out) {
  switch (Coder) {
    case TBase64Coder::Avx2:
      return EncodeAvx2(In, Size, Out);
    case TBase64Coder::Ssse3:
      return EncodeSsse3(In, Size, Out);
    case TBase64Coder::Plain:
      break;
  }
  return EncodePlain(In, Size, Out);
}

char* Base64EncodeTo(const void* In, size_t Size, char* Out) {
  return Base64EncodeWith(BestCoder(), In, Size, Out);
}

std::string Base64Encode(std::string_view Bytes) {
  std::string Out(static_cast<size_t>(Base64EncodedSize(Bytes.size())), '\0');
  Base64EncodeTo(Bytes.data(), Bytes.size(), Out.data());
  return Out;
}

// Whole groups of four alphabet characters go through the fast loop; the
// rest, one character at a time. A zero-terminated text is read a group at
// a time only where the group lies in the page of its first byte, so no read
// goes past the page that holds the terminator.
template <bool ZeroEnds>
size_t TBase64Decoder::Run(const unsigned char*& Pos, size_t Count, char* Out) {
  const unsigned char* P = Pos;
  size_t Left = Count;  // for a zero-terminated text, at most
  char* const Start = Out;
  const auto& T = kDecode.Placed;
  const auto FastGroup = [&] {
    return Left >= 4 &&
           (!ZeroEnds || (reinterpret_cast<uintptr_t>(P) & 4095) <= 4092);
  };
  while (Left > 0 && !Done) {
    if (Taken == 0) {
      while (FastGroup()) {
        const uint32_t V = T[0][P[0]] | T[1][P[1]] | T[2][P[2]] | T[3][P[3]];
        if (V & kNotData) break;
        // The three bytes and one more, which the next group overwrites.
        const uint32_t Bytes = __builtin_bswap32(V << 8);
        std::memcpy(Out, &Bytes, 4);
        Out += 3;
        P += 4;
        Left -= 4;
      }
      if (Left == 0) break;
    }
    if (ZeroEnds && *P == 0) break;
    const int V = kDecode.Value[*P++];
    --Left;
    if (V == kSkip) continue;
    if (V == kFill) {
      if (FillAt < 0) FillAt = Taken;
    } else if (FillAt < 0) {
      Bits = Bits << 6 | static_cast<uint32_t>(V);
    }
    if (++Taken < 4) continue;
    const int DataChars = FillAt < 0 ? 4 : FillAt;
    const uint32_t Group = Bits << (6 * (4 - DataChars));
    for (int Byte = 0; Byte + 1 < DataChars; ++Byte)
      *Out++ = static_cast<char>(Group >> (16 - 8 * Byte));
    Done = FillAt >= 0;
    Bits = 0;
    Taken = 0;
    FillAt = -1;
  }
  Pos = P;
  return static_cast<size_t>(Out - Start);
}

size_t TBase64Decoder::Decode(std::string_view Text, char* Out) {
  const auto* P = reinterpret_cast<const unsigned char*>(Text.data());
  return Run<false>(P, Text.size(), Out);
}

size_t TBase64Decoder::DecodeZeroEnded(const char*& Text, size_t MaxChars, char* Out) {
  const auto* P = reinterpret_cast<const unsigned char*>(Text);
  const size_t Written = Run<true>(P, MaxChars, Out);
  Text = reinterpret_cast<const char*>(P);
  return Written;
}

std::string Base64Decode(std::string_view Text) {
  std::string Out(TBase64Decoder::OutputBound(Text.size()), '\0');
  TBase64Decoder Decoder;
  Out.resize(Decoder.Decode(Text, Out.data()));
  return Out;
}

}  // namespace xt
