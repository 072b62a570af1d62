// The text rules shared by every action. No Windows here.
#include <cstdio>

#include "UUtilities.h"

namespace xt {

namespace {

uint32_t RandomStateValue = 0;

uint32_t RandomStep() {
  RandomStateValue = RandomStateValue * 134775813u + 1u;
  return RandomStateValue;
}

}  // namespace

int HexDigitValue(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

bool TryParseIntegerText(std::string_view Text, int32_t& Value) {
  size_t I = 0;
  const size_t Size = Text.size();
  while (I < Size && Text[I] == ' ') ++I;
  bool Negative = false;
  if (I < Size && (Text[I] == '+' || Text[I] == '-')) {
    Negative = Text[I] == '-';
    ++I;
  }
  bool Hex = false;
  if (I < Size && Text[I] == '$') {
    Hex = true;
    ++I;
  } else if (I < Size && (Text[I] == 'x' || Text[I] == 'X')) {
    Hex = true;
    ++I;
  } else if (I + 1 < Size && Text[I] == '0' &&
             (Text[I + 1] == 'x' || Text[I + 1] == 'X')) {
    Hex = true;
    I += 2;
  }
  if (I >= Size) return false;  // empty, a lone sign or a lone prefix
  if (Hex) {
    uint32_t Bits = 0;
    int Significant = 0;
    for (; I < Size; ++I) {
      const int D = HexDigitValue(Text[I]);
      if (D < 0) return false;
      if (Significant || D) ++Significant;
      if (Significant > 8) return false;
      Bits = (Bits << 4) | static_cast<uint32_t>(D);
    }
    Value = static_cast<int32_t>(Negative ? 0u - Bits : Bits);
    return true;
  }
  uint64_t Magnitude = 0;
  for (; I < Size; ++I) {
    if (Text[I] < '0' || Text[I] > '9') return false;
    Magnitude = Magnitude * 10 + static_cast<uint64_t>(Text[I] - '0');
    if (Magnitude > 2147483648ull) return false;
  }
  if (!Negative && Magnitude > 2147483647ull) return false;
  Value = Negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(Magnitude))
                   : static_cast<int32_t>(Magnitude);
  return true;
}

int32_t IntegerTextOr(std::string_view Text, int32_t Default) {
  int32_t Value;
  return TryParseIntegerText(Text, Value) ? Value : Default;
}

TArrayStrings SplitString(std::string_view Delimiter, std::string_view Source) {
  TArrayStrings Parts;
  if (!Delimiter.empty()) {
    size_t At;
    while ((At = Source.find(Delimiter)) != std::string_view::npos) {
      Parts.emplace_back(Source.substr(0, At));
      Source.remove_prefix(At + Delimiter.size());
    }
  }
  Parts.emplace_back(Source);
  return Parts;
}

TArrayStrings SplitLines(std::string_view Text) {
  TArrayStrings Lines;
  ForEachLine(Text, [&](std::string_view Line) { Lines.emplace_back(Line); });
  return Lines;
}

bool IsTrueText(std::string_view Text) {
  std::string Lower(Text);
  for (char& C : Lower)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return Lower == "1" || Lower == "true" || Lower == "checked";
}

std::string_view TrimBlanks(std::string_view Text) {
  while (!Text.empty() && static_cast<unsigned char>(Text.front()) <= 32)
    Text.remove_prefix(1);
  while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= 32)
    Text.remove_suffix(1);
  return Text;
}

uint32_t ParseHostColor(std::string_view Text) {
  const TArrayStrings Parts = SplitString(",", TrimBlanks(Text));
  if (Parts.size() != 3) return 0;
  const uint32_t R = static_cast<uint32_t>(IntegerTextOr(Parts[0], 0));
  const uint32_t G = static_cast<uint32_t>(IntegerTextOr(Parts[1], 0));
  const uint32_t B = static_cast<uint32_t>(IntegerTextOr(Parts[2], 0));
  return R + G * 256u + B * 65536u;
}

std::string FormatHostColor(uint32_t Colour) {
  char Buffer[16];
  std::snprintf(Buffer, sizeof Buffer, "%u,%u,%u", Colour & 0xFFu,
                (Colour >> 8) & 0xFFu, (Colour >> 16) & 0xFFu);
  return Buffer;
}

std::string FormatText(std::string_view Pattern,
                       std::initializer_list<std::string_view> Args) {
  std::string Out;
  auto Next = Args.begin();
  for (size_t I = 0; I < Pattern.size(); ++I) {
    if (Pattern[I] == '%' && I + 1 < Pattern.size()) {
      if (Pattern[I + 1] == 's') {
        if (Next != Args.end()) Out.append(*Next++);
        ++I;
        continue;
      }
      if (Pattern[I + 1] == '%') {
        Out.push_back('%');
        ++I;
        continue;
      }
    }
    Out.push_back(Pattern[I]);
  }
  return Out;
}

uint32_t RandomBelow(uint32_t N) {
  return static_cast<uint32_t>((static_cast<uint64_t>(RandomStep()) * N) >> 32);
}

uint8_t RandomByte() { return static_cast<uint8_t>(RandomBelow(256)); }

void RandomSeed(uint32_t State) { RandomStateValue = State; }

uint32_t RandomState() { return RandomStateValue; }

}  // namespace xt
