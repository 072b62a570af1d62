/*
 * Converts 32-bit integers to and from binary, hexadecimal and Roman text, with no state shared
 * between calls. The base conversions work on the unsigned bit pattern, so shifts and sums wrap
 * instead of overflowing, and the readers cast back to signed at the end. Only the hexadecimal
 * reader tells bad input apart through its return value.
 */
#include "UConversions.h"

#include "UUtilities.h"

namespace xt {

std::string IntToBinText(int32_t Value) {
  const uint32_t Bits = static_cast<uint32_t>(Value);
  std::string Text(32, '0');
  for (int I = 0; I < 32; ++I)
    if (Bits & (1u << (31 - I))) Text[I] = '1';
  const size_t First = Text.find('1');
  if (First == std::string::npos) return Text;  // 0: all 32 digits stay
  // Rounds down to a group boundary: for 5 the first '1' is at index 29, so the text starts at 24
  // and reads 00000101.
  return Text.substr(First / 8 * 8);
}

int32_t BinTextToInt(std::string_view Text) {
  // Only the last 32 characters have a weight below 2^32.
  if (Text.size() > 32) Text.remove_prefix(Text.size() - 32);
  uint32_t Sum = 0;
  uint32_t Weight = 1;
  // The test comes before the decrement, so the unsigned index stops after 0 without wrapping.
  for (size_t I = Text.size(); I-- > 0; Weight <<= 1)
    if (Text[I] == '1') Sum += Weight;
  return static_cast<int32_t>(Sum);
}

std::string IntToHexText(int32_t Value) {
  static const char Digits[] = "0123456789ABCDEF";
  uint32_t Bits = static_cast<uint32_t>(Value);
  std::string Text;
  // The body runs before the test, so 0 still yields one digit.
  do {
    Text.insert(Text.begin(), Digits[Bits & 0xFu]);
    Bits >>= 4;
  } while (Bits != 0);
  return Text;
}

namespace {

int RomanLetterValue(char C) {
  switch (C) {
    case 'I': case 'i': return 1;
    case 'V': case 'v': return 5;
    case 'X': case 'x': return 10;
    case 'L': case 'l': return 50;
    case 'C': case 'c': return 100;
    case 'D': case 'd': return 500;
    case 'M': case 'm': return 1000;
    default: return 0;
  }
}

// One decimal place: Nine, Five and Four are the letter pairs or single
// letters for 9, 5 and 4 of that place, One the letter for 1.
void AppendRomanPlace(std::string& Out, uint32_t Digit, const char* Nine,
                      char Five, const char* Four, char One) {
  if (Digit == 9) {
    Out += Nine;
  } else if (Digit >= 5) {
    Out += Five;
    Out.append(Digit - 5, One);
  } else if (Digit == 4) {
    Out += Four;
  } else {
    Out.append(Digit, One);
  }
}

}  // namespace

bool TryHexTextToInt(std::string_view Text, int32_t& Value) {
  if (Text.size() > 255) Text = Text.substr(0, 255);
  if (Text.empty()) return false;
  uint32_t Bits = 0;
  int Significant = 0;
  for (const char C : Text) {
    const int Digit = HexDigitValue(C);
    if (Digit < 0) return false;
    if (Significant == 0 && Digit == 0) continue;  // leading zero
    // Eight digits fill the 32 bits; a ninth would push the first one out. FFFFFFFF gives -1, and
    // a text of zeros only gives 0.
    if (++Significant > 8) return false;
    Bits = Bits << 4 | static_cast<uint32_t>(Digit);
  }
  Value = static_cast<int32_t>(Bits);
  return true;
}

std::string IntToRoman(int32_t Value) {
  std::string Out;
  if (Value <= 0) return Out;
  const uint32_t N = static_cast<uint32_t>(Value);
  Out.append(N / 1000, 'M');
  // Each call isolates one decimal digit: 1994 gives M, then 9, 9 and 4, hence MCMXCIV.
  AppendRomanPlace(Out, N / 100 % 10, "CM", 'D', "CD", 'C');
  AppendRomanPlace(Out, N / 10 % 10, "XC", 'L', "XL", 'X');
  AppendRomanPlace(Out, N % 10, "IX", 'V', "IV", 'I');
  return Out;
}

int32_t RomanToInt(std::string_view Text) {
  bool Negative = false;
  if (!Text.empty() && Text.front() == '-') {
    Negative = true;
    Text.remove_prefix(1);
  }
  // 32-bit wrap-around, like every sum of this plug-in.
  uint32_t Sum = 0;
  size_t I = 0;
  while (I < Text.size()) {
    const int Current = RomanLetterValue(Text[I]);
    if (Current == 0) return 0;
    const int Next = I + 1 < Text.size() ? RomanLetterValue(Text[I + 1]) : 0;
    // A subtractive pair is consumed whole: IX adds 9 and moves past both letters. An invalid next
    // character counts as 0 here and ends the loop on the following round.
    if (Next > Current) {
      Sum += static_cast<uint32_t>(Next - Current);
      I += 2;
    } else {
      Sum += static_cast<uint32_t>(Current);
      I += 1;
    }
  }
  if (Negative) Sum = 0u - Sum;
  return static_cast<int32_t>(Sum);
}

}  // namespace xt
