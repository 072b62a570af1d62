// Colour helpers of the "Colors" actions. The two text conversions are
// pure; only the screen read needs Windows.
#include <windows.h>

#include <cstdio>

#include "UOwned.h"
#include "UUtilities.h"

namespace xt {

std::string HostColorToHex(std::string_view Text) {
  const uint32_t Colour = ParseHostColor(Text);
  char Buffer[8];
  std::snprintf(Buffer, sizeof Buffer, "%.2X%.2X%.2X", Colour & 0xFFu,
                (Colour >> 8) & 0xFFu, (Colour >> 16) & 0xFFu);
  return Buffer;
}

std::string HexToHostColor(std::string_view Text) {
  Text = TrimBlanks(Text);
  if (!Text.empty() && Text.front() == '#') Text.remove_prefix(1);
  uint32_t Colour = 0;
  if (Text.size() == 6) {
    uint32_t Bytes[3];
    bool Valid = true;
    for (int I = 0; I < 3 && Valid; ++I) {
      const int High = HexDigitValue(Text[2 * I]);
      const int Low = HexDigitValue(Text[2 * I + 1]);
      Valid = High >= 0 && Low >= 0;
      Bytes[I] = static_cast<uint32_t>(High * 16 + Low);
    }
    if (Valid) Colour = Bytes[0] + Bytes[1] * 256u + Bytes[2] * 65536u;
  }
  return FormatHostColor(Colour);
}

uint32_t GetColorUnderCursor() {
  const TWindowDC Screen = TWindowDC::Client(nullptr);
  if (!Screen) return 0;
  uint32_t Colour = 0;
  POINT Cursor;
  if (GetCursorPos(&Cursor)) Colour = GetPixel(Screen.Get(), Cursor.x, Cursor.y);
  return Colour;
}

}  // namespace xt
