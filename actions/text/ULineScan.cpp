// Scanning for the line searches. The SSE2 loops look at 16 (or 64) bytes at
// a time and never read outside the text; what is left at the end is done
// byte by byte.
#include "ULineScan.h"

#include <emmintrin.h>

#include <cstring>

#define XT_SSE2 __attribute__((target("sse2")))

namespace xt {

namespace {

bool HasSse2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("sse2");
}

const bool Sse2Present = HasSse2();
bool UseSse2 = Sse2Present;

inline __m128i XT_SSE2 Load(const char* P) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
}

inline unsigned Ctz(unsigned M) { return static_cast<unsigned>(__builtin_ctz(M)); }

// ---- byte search ------------------------------------------------------------

size_t XT_SSE2 FindByteSse2(const char* P, size_t N, char C) {
  const __m128i V = _mm_set1_epi8(C);
  size_t I = 0;
  for (; I + 64 <= N; I += 64) {
    const __m128i A = _mm_cmpeq_epi8(Load(P + I), V);
    const __m128i B = _mm_cmpeq_epi8(Load(P + I + 16), V);
    const __m128i D = _mm_cmpeq_epi8(Load(P + I + 32), V);
    const __m128i E = _mm_cmpeq_epi8(Load(P + I + 48), V);
    if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(A, B), _mm_or_si128(D, E)))) break;
  }
  for (; I + 16 <= N; I += 16) {
    const unsigned M = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Load(P + I), V)));
    if (M) return I + Ctz(M);
  }
  for (; I < N; ++I)
    if (P[I] == C) return I;
  return kNoPos;
}

size_t XT_SSE2 FindLineEndSse2(const char* P, size_t N) {
  const __m128i Cr = _mm_set1_epi8('\r'), Lf = _mm_set1_epi8('\n');
  size_t I = 0;
  for (; I + 16 <= N; I += 16) {
    const __m128i V = Load(P + I);
    const unsigned M = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(V, Cr), _mm_cmpeq_epi8(V, Lf))));
    if (M) return I + Ctz(M);
  }
  for (; I < N; ++I)
    if (P[I] == '\r' || P[I] == '\n') return I;
  return kNoPos;
}

// Candidates are the places where both the first and the last byte of the
// needle stand; only those are compared whole.
size_t XT_SSE2 FindNeedleSse2(const char* P, size_t N, const char* Nd, size_t K) {
  if (K > N) return kNoPos;
  const size_t Starts = N - K + 1;  // candidate starts: [0, Starts)
  const __m128i First = _mm_set1_epi8(Nd[0]), Last = _mm_set1_epi8(Nd[K - 1]);
  size_t I = 0;
  for (; I + 16 <= Starts; I += 16) {
    unsigned M = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpeq_epi8(Load(P + I), First),
                      _mm_cmpeq_epi8(Load(P + I + K - 1), Last))));
    while (M) {
      const size_t At = I + Ctz(M);
      if (std::memcmp(P + At + 1, Nd + 1, K - 2) == 0) return At;
      M &= M - 1;
    }
  }
  for (; I < Starts; ++I)
    if (P[I] == Nd[0] && P[I + K - 1] == Nd[K - 1] &&
        std::memcmp(P + I + 1, Nd + 1, K - 2) == 0)
      return I;
  return kNoPos;
}

// Line breaks ending in [From, To) of P[0, N). A CR at J is a break unless
// P[J + 1] is LF, so each block also loads the bytes one further on; the
// vector loops run while those lie inside the text. Byte counters add the
// compare masks (-1 per break) and are summed before they can overflow.
inline __m128i XT_SSE2 BreaksAt(const char* Q) {
  const __m128i Cr = _mm_set1_epi8('\r'), Lf = _mm_set1_epi8('\n');
  const __m128i V = Load(Q);
  const __m128i NextLf = _mm_cmpeq_epi8(Load(Q + 1), Lf);
  return _mm_or_si128(_mm_cmpeq_epi8(V, Lf),
                      _mm_andnot_si128(NextLf, _mm_cmpeq_epi8(V, Cr)));
}

inline size_t XT_SSE2 SumBytes(__m128i Acc) {
  const __m128i Sums = _mm_sad_epu8(Acc, _mm_setzero_si128());
  return static_cast<size_t>(_mm_cvtsi128_si32(Sums)) +
         static_cast<size_t>(_mm_cvtsi128_si32(_mm_srli_si128(Sums, 8)));
}

size_t XT_SSE2 CountBreaksSse2(const char* P, size_t N, size_t From, size_t To) {
  const __m128i Zero = _mm_setzero_si128();
  const size_t Limit = To < N ? To : N - 1;  // a block at I needs I + 16 <= Limit
  size_t Count = 0;
  size_t I = From;
  while (I + 64 <= Limit) {
    __m128i Acc = Zero;
    for (int Round = 0; Round < 63 && I + 64 <= Limit; ++Round, I += 64) {
      Acc = _mm_sub_epi8(Acc, BreaksAt(P + I));
      Acc = _mm_sub_epi8(Acc, BreaksAt(P + I + 16));
      Acc = _mm_sub_epi8(Acc, BreaksAt(P + I + 32));
      Acc = _mm_sub_epi8(Acc, BreaksAt(P + I + 48));
    }
    Count += SumBytes(Acc);
  }
  __m128i Acc = Zero;
  for (; I + 16 <= Limit; I += 16) Acc = _mm_sub_epi8(Acc, BreaksAt(P + I));
  Count += SumBytes(Acc);
  for (; I < To; ++I)
    if (P[I] == '\n' || (P[I] == '\r' && (I + 1 >= N || P[I + 1] != '\n'))) ++Count;
  return Count;
}

size_t CountBreaksPlain(const char* P, size_t N, size_t From, size_t To) {
  size_t Count = 0;
  for (size_t I = From; I < To; ++I)
    if (P[I] == '\n' || (P[I] == '\r' && (I + 1 >= N || P[I + 1] != '\n'))) ++Count;
  return Count;
}

// The end of the last break in [From, To), looking back from To; kNoPos
// when there is none. A CR just before To whose LF stands at To ends no
// break inside the range.
size_t LastBreakEnd(const char* P, size_t N, size_t From, size_t To) {
  for (size_t J = To; J > From;) {
    --J;
    if (P[J] == '\n') return J;
    if (P[J] == '\r' && (J + 1 >= N || P[J + 1] != '\n')) return J;
  }
  return kNoPos;
}

// Upper-cases a to z in blocks of bytes below 128; a block with any other
// byte goes through the map.
void XT_SSE2 MapBytesSse2(char* P, size_t N, const char* Map) {
  const __m128i BeforeA = _mm_set1_epi8('a' - 1), AfterZ = _mm_set1_epi8('z' + 1);
  const __m128i Case = _mm_set1_epi8(0x20);
  size_t I = 0;
  for (; I + 16 <= N; I += 16) {
    const __m128i V = Load(P + I);
    if (_mm_movemask_epi8(V)) {  // a byte of 128 or more
      for (size_t J = I; J < I + 16; ++J) P[J] = Map[static_cast<unsigned char>(P[J])];
      continue;
    }
    const __m128i Small = _mm_and_si128(_mm_cmpgt_epi8(V, BeforeA), _mm_cmpgt_epi8(AfterZ, V));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(P + I),
                     _mm_sub_epi8(V, _mm_and_si128(Small, Case)));
  }
  for (; I < N; ++I) P[I] = Map[static_cast<unsigned char>(P[I])];
}

bool XT_SSE2 HasHighByteSse2(const char* P, size_t N) {
  size_t I = 0;
  for (; I + 16 <= N; I += 16)
    if (_mm_movemask_epi8(Load(P + I))) return true;
  for (; I < N; ++I)
    if (static_cast<unsigned char>(P[I]) >= 128) return true;
  return false;
}

// Walks the characters of a line from Cursor (a boundary) up to At; true
// when At is a boundary. Cursor stays where the walk ended, so later
// candidates in the same line continue from there.
bool AtBoundary(const char* P, size_t At, TLeadBytes Lead, size_t& Cursor) {
  while (Cursor < At) Cursor += Lead[static_cast<unsigned char>(P[Cursor])] ? 2 : 1;
  return Cursor == At;
}

}  // namespace

void SetLineScanSimd(bool Enabled) { UseSse2 = Enabled && Sse2Present; }
bool LineScanSimd() { return UseSse2; }

size_t FindByte(std::string_view Text, size_t From, char C) {
  if (From >= Text.size()) return kNoPos;
  if (!UseSse2) return Text.find(C, From);
  const size_t At = FindByteSse2(Text.data() + From, Text.size() - From, C);
  return At == kNoPos ? kNoPos : From + At;
}

size_t FindLineEnd(std::string_view Text, size_t From) {
  if (From >= Text.size()) return kNoPos;
  if (!UseSse2) return Text.find_first_of("\r\n", From);
  const size_t At = FindLineEndSse2(Text.data() + From, Text.size() - From);
  return At == kNoPos ? kNoPos : From + At;
}

size_t FindNeedle(std::string_view Text, size_t From, std::string_view Needle) {
  if (Needle.empty()) return From <= Text.size() ? From : kNoPos;
  if (From >= Text.size()) return kNoPos;
  if (Needle.size() == 1) return FindByte(Text, From, Needle[0]);
  if (!UseSse2) return Text.find(Needle, From);
  const size_t At = FindNeedleSse2(Text.data() + From, Text.size() - From,
                                 Needle.data(), Needle.size());
  return At == kNoPos ? kNoPos : From + At;
}

size_t CountLineBreaks(std::string_view Text, size_t From, size_t To,
                       size_t& LastEnd) {
  if (To > Text.size()) To = Text.size();
  if (From >= To) return 0;
  const char* P = Text.data();
  const size_t Count = UseSse2 ? CountBreaksSse2(P, Text.size(), From, To)
                               : CountBreaksPlain(P, Text.size(), From, To);
  if (Count) LastEnd = LastBreakEnd(P, Text.size(), From, To);
  return Count;
}

void TByteMap::Seal() {
  UpperAscii = true;
  for (int B = 0; B < 128; ++B) {
    const int Want = B >= 'a' && B <= 'z' ? B - 32 : B;
    if (static_cast<unsigned char>(Map[B]) != Want) UpperAscii = false;
  }
}

bool HasHighByte(std::string_view Text) {
  if (UseSse2) return HasHighByteSse2(Text.data(), Text.size());
  for (const char C : Text)
    if (static_cast<unsigned char>(C) >= 128) return true;
  return false;
}

void MapBytes(char* Text, size_t Size, const TByteMap& Map) {
  if (UseSse2 && Map.UpperAscii) return MapBytesSse2(Text, Size, Map.Map);
  for (size_t I = 0; I < Size; ++I) Text[I] = Map.Map[static_cast<unsigned char>(Text[I])];
}

std::string_view BeforeZero(std::string_view Text) {
  const size_t Zero = FindByte(Text, 0, '\0');
  return Zero == kNoPos ? Text : Text.substr(0, Zero);
}

TLineScanResult ScanLines(std::string_view Text, std::string_view Needle,
                          TLeadBytes Lead, const TLineSink& Sink,
                          uint64_t FirstLine, bool CountBreaks) {
  TLineScanResult Result;
  const size_t Size = Text.size();
  if (Size == 0) {
    Result.LastLineMatched = true;
    return Result;
  }
  Result.HasLines = true;
  // The breaks from position From to the end, added to those counted.
  const auto CountRest = [&](uint64_t Before, size_t From) {
    if (!CountBreaks) return;
    size_t LastEnd = kNoPos;
    Result.Breaks = Before + CountLineBreaks(Text, From, Size, LastEnd);
  };
  // A line holds no line break, so a needle with one is in no line.
  if (Needle.find_first_of("\r\n") != std::string_view::npos) {
    CountRest(0, 0);
    return Result;
  }

  uint64_t Line = FirstLine;  // the number of the line that holds Counted
  size_t Counted = 0;   // breaks before this position are counted
  size_t Cursor = 0;    // character walk in that line, from its start
  size_t From = 0;
  for (;;) {
    const size_t Hit = FindNeedle(Text, From, Needle);
    if (Hit == kNoPos) {
      CountRest(Line - FirstLine, Counted);
      return Result;
    }
    // Hit holds the needle's first byte, not LF, so a CR just before it is
    // a break of its own and the count up to Hit is exact.
    size_t LastEnd = kNoPos;
    const size_t Breaks = CountLineBreaks(Text, Counted, Hit, LastEnd);
    Counted = Hit;
    if (Breaks) {
      Line += Breaks;
      Cursor = LastEnd + 1;
    }
    if (Lead && !AtBoundary(Text.data(), Hit, Lead, Cursor)) {
      From = Hit + 1;
      continue;
    }
    ++Result.Matches;
    if (!Sink(Line)) {
      Result.Stopped = true;
      return Result;
    }
    // The rest of this line cannot add anything: go to the next one.
    const size_t End = FindLineEnd(Text, Hit + Needle.size());
    size_t Next = Size;
    if (End != kNoPos) {
      Next = End + 1;
      if (Text[End] == '\r' && Next < Size && Text[Next] == '\n') ++Next;
    }
    if (Next >= Size) {  // a break at the very end starts no line
      Result.LastLineMatched = true;
      Result.Breaks = Line - FirstLine + (End != kNoPos ? 1 : 0);
      return Result;
    }
    ++Line;
    Cursor = Counted = From = Next;
  }
}

}  // namespace xt
