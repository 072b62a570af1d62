// The date-time format language, without Windows.
#include "UDateTimeFormat.h"

#include <cstdio>

namespace xt {

namespace {

char Upper(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C; }
bool IsLetter(char C) { return Upper(C) >= 'A' && Upper(C) <= 'Z'; }

bool StartsNoCase(std::string_view Text, size_t At, std::string_view Word) {
  if (Text.size() - At < Word.size()) return false;
  for (size_t I = 0; I < Word.size(); ++I)
    if (Upper(Text[At + I]) != Upper(Word[I])) return false;
  return true;
}

std::string Digits(int32_t Value, int MinDigits) {
  char Buffer[16];
  std::snprintf(Buffer, sizeof Buffer, "%0*d", MinDigits, static_cast<int>(Value));
  return Buffer;
}

// Bytes from At to the next Quote (or the end), double-byte characters kept
// whole.
size_t QuotedEnd(std::string_view Text, size_t At, char Quote,
                 bool (*IsLeadByte)(unsigned char)) {
  while (At < Text.size() && Text[At] != Quote)
    At += IsLeadByte && IsLeadByte(static_cast<unsigned char>(Text[At])) ? 2 : 1;
  return At < Text.size() ? At : Text.size();
}

class TWriter {
 public:
  TWriter(const TDateTime& Value, const TDateTimeLocale& Locale)
      : V(Value), L(Locale),
        Weekday(WeekdayNumber(DayNumber(Value.Date)) % 7) {}

  // Level 0 is the caller's format, level 1 a format brought in by c,
  // ddddd, dddddd, t or tt.
  void Write(std::string_view F, int Level);
  std::string Text;

 private:
  // True when am/pm, a/p or ampm stands outside quotes from At on, before
  // the next h.
  bool MarkerAhead(std::string_view F, size_t At) const;
  void Nested(const std::string& Format, int Level) {
    if (Level == 0) Write(Format, 1);
  }

  const TDateTime& V;
  const TDateTimeLocale& L;
  const int32_t Weekday;  // 0 Sunday
};

bool TWriter::MarkerAhead(std::string_view F, size_t At) const {
  while (At < F.size()) {
    const char C = F[At];
    if (L.IsLeadByte && L.IsLeadByte(static_cast<unsigned char>(C))) {
      At += 2;
    } else if (C == '"' || C == '\'') {
      At = QuotedEnd(F, At + 1, C, L.IsLeadByte) + 1;
    } else if (Upper(C) == 'H') {
      return false;
    } else if (Upper(C) == 'A' && (StartsNoCase(F, At, "am/pm") ||
                                   StartsNoCase(F, At, "a/p") ||
                                   StartsNoCase(F, At, "ampm"))) {
      return true;
    } else {
      ++At;
    }
  }
  return false;
}

void TWriter::Write(std::string_view F, int Level) {
  bool TwelveHour = false;  // a marker was written earlier in this format
  char LastLetter = 0;
  const bool Afternoon = V.Hour >= 12;
  size_t At = 0;
  while (At < F.size()) {
    const char C = F[At];
    if (L.IsLeadByte && L.IsLeadByte(static_cast<unsigned char>(C)) &&
        At + 1 < F.size()) {
      Text.append(F.substr(At, 2));
      At += 2;
      continue;
    }
    char Token = Upper(C);
    size_t Run = 1;
    if (std::string_view("YGEMDHNSZT").find(Token) != std::string_view::npos)
      while (At + Run < F.size() && Upper(F[At + Run]) == Token) ++Run;
    const size_t Next = At + Run;
    switch (Token) {
      case 'Y':
        Text += Run <= 2 ? Digits(V.Date.Year % 100, 2) : Digits(V.Date.Year, 4);
        break;
      case 'G':
        Text += L.EraName;
        break;
      case 'E':
        Text += Run <= 2 ? Digits(V.Date.Year % 100, static_cast<int>(Run))
                         : Digits(V.Date.Year, 4);
        break;
      case 'M':
        if (LastLetter == 'H' && Run <= 2) {
          Text += Digits(V.Minute, static_cast<int>(Run));
          Token = 'N';
        } else if (Run <= 2) {
          Text += Digits(V.Date.Month, static_cast<int>(Run));
        } else {
          const auto& Names = Run == 3 ? L.ShortMonthNames : L.LongMonthNames;
          Text += Names[static_cast<size_t>(V.Date.Month - 1) % 12];
        }
        break;
      case 'D':
        if (Run <= 2)
          Text += Digits(V.Date.Day, static_cast<int>(Run));
        else if (Run == 3)
          Text += L.ShortDayNames[Weekday];
        else if (Run == 4)
          Text += L.LongDayNames[Weekday];
        else
          Nested(Run == 5 ? L.ShortDateFormat : L.LongDateFormat, Level);
        break;
      case 'H': {
        int32_t Hour = V.Hour;
        if (TwelveHour || MarkerAhead(F, Next)) {
          if (Hour == 0)
            Hour = 12;
          else if (Hour > 12)
            Hour -= 12;
        }
        Text += Digits(Hour, Run >= 2 ? 2 : 1);
        break;
      }
      case 'N':
        Text += Digits(V.Minute, Run >= 2 ? 2 : 1);
        break;
      case 'S':
        Text += Digits(V.Second, Run >= 2 ? 2 : 1);
        break;
      case 'Z':
        Text += Digits(V.Millisecond, static_cast<int>(Run >= 3 ? 3 : Run));
        break;
      case 'T':
        Nested(Run == 1 ? L.ShortTimeFormat : L.LongTimeFormat, Level);
        break;
      case 'C':
        if (Level == 0) {
          Write(L.ShortDateFormat, 1);
          if (V.Hour != 0 || V.Minute != 0 || V.Second != 0) {
            Text += ' ';
            Write(L.LongTimeFormat, 1);
          }
        }
        break;
      case 'A': {
        size_t Length = 1;
        if (StartsNoCase(F, At, "am/pm")) {
          Text.append(F.substr(Afternoon ? At + 3 : At, 2));
          Length = 5;
          TwelveHour = true;
        } else if (StartsNoCase(F, At, "a/p")) {
          Text += F[Afternoon ? At + 2 : At];
          Length = 3;
          TwelveHour = true;
        } else if (StartsNoCase(F, At, "ampm")) {
          Text += Afternoon ? L.PmDesignator : L.AmDesignator;
          Length = 4;
          TwelveHour = true;
        } else if (StartsNoCase(F, At, "aaaa")) {
          Text += L.LongDayNames[Weekday];
          Length = 4;
        } else if (StartsNoCase(F, At, "aaa")) {
          Text += L.ShortDayNames[Weekday];
          Length = 3;
        } else {
          Text += C;
        }
        LastLetter = 'A';
        At += Length;
        continue;
      }
      case '/':
        Text += L.DateSeparator;
        break;
      case ':':
        Text += L.TimeSeparator;
        break;
      case '"':
      case '\'': {
        const size_t End = QuotedEnd(F, At + 1, C, L.IsLeadByte);
        Text.append(F.substr(At + 1, End - At - 1));
        At = End + 1;
        continue;
      }
      default:
        Text += C;
        break;
    }
    if (IsLetter(C)) LastLetter = Token;
    At = Next;
  }
}

}  // namespace

std::string FormatDateTimeText(std::string_view Format, const TDateTime& Value,
                               const TDateTimeLocale& Locale) {
  TWriter Writer(Value, Locale);
  Writer.Write(Format.empty() ? std::string_view("c") : Format, 0);
  std::string& Text = Writer.Text;
  if (Text.size() > MaxDateTimeText) {
    // Cut before a double-byte character that would lose its second byte.
    size_t Cut = 0;
    while (Cut < MaxDateTimeText) {
      const size_t Step =
          Locale.IsLeadByte && Locale.IsLeadByte(static_cast<unsigned char>(Text[Cut])) ? 2 : 1;
      if (Cut + Step > MaxDateTimeText) break;
      Cut += Step;
    }
    Text.resize(Cut);
  }
  return Text;
}

std::string TranslateLocalePicture(std::string_view Picture,
                                   bool (*IsLeadByte)(unsigned char)) {
  std::string Out;
  std::string Literal;  // text to stand as it is, written quoted
  const auto Flush = [&] {
    if (Literal.empty()) return;
    // A double quote cannot stand inside double quotes: it goes in single
    // quotes of its own.
    size_t Start = 0;
    for (size_t Quote; (Quote = Literal.find('"', Start)) != std::string::npos;
         Start = Quote + 1) {
      if (Quote > Start) Out += '"' + Literal.substr(Start, Quote - Start) + '"';
      Out += "'\"'";
    }
    if (Start < Literal.size()) Out += '"' + Literal.substr(Start) + '"';
    Literal.clear();
  };
  const auto Emit = [&](std::string_view Specifier) {
    Flush();
    Out += Specifier;
  };
  size_t At = 0;
  while (At < Picture.size()) {
    const char C = Picture[At];
    if (IsLeadByte && IsLeadByte(static_cast<unsigned char>(C)) && At + 1 < Picture.size()) {
      Literal.append(Picture.substr(At, 2));
      At += 2;
      continue;
    }
    if (C == '\'') {
      // Quoted text; two quotes in a row stand for one.
      ++At;
      while (At < Picture.size()) {
        if (Picture[At] == '\'') {
          if (At + 1 < Picture.size() && Picture[At + 1] == '\'') {
            Literal += '\'';
            At += 2;
            continue;
          }
          ++At;
          break;
        }
        Literal += Picture[At++];
      }
      continue;
    }
    size_t Run = 1;
    while (At + Run < Picture.size() && Picture[At + Run] == C) ++Run;
    const bool Single = Run == 1;
    switch (C) {
      case 'd':
        Emit(std::string(Run > 4 ? 4 : Run, 'd'));
        break;
      case 'M':
        Emit(std::string(Run > 4 ? 4 : Run, 'm'));
        break;
      case 'y':
        Emit(Run <= 2 ? "yy" : "yyyy");
        break;
      case 'g':
        Emit("g");
        break;
      case 'h':
      case 'H':
        Emit(Single ? "h" : "hh");
        break;
      case 'm':
        Emit(Single ? "n" : "nn");
        break;
      case 's':
        Emit(Single ? "s" : "ss");
        break;
      case 't':
        Emit("ampm");
        break;
      default:
        Literal.append(Run, C);
        break;
    }
    At += Run;
  }
  Flush();
  return Out;
}

}  // namespace xt
