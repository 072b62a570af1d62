// Shared helpers: the host bridge, the text rules every action follows, and
// small utilities. The declarations use no Windows types; the rules marked
// "pure" below are implemented without Windows (UTextRules.cpp) so they can
// be reasoned about and tested on their own.
#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "UTypes.h"

namespace xt {

// ---- Host bridge ---------------------------------------------------------
// Without the matching callback (never handed over) these do nothing and a
// read gives the empty text.

void SetHostVariable(const std::string& Name, const std::string& Value);
// The same for a zero-terminated text, handed to the host as it stands.
void SetHostVariable(const std::string& Name, const char* Value);
// Writes the numbered variable BaseName followed by Index in decimal.
void SetHostVariableItem(int32_t Index, const std::string& BaseName,
                         const std::string& Value);
std::string GetHostVariable(const std::string& Name);
// Sends "ClearVariables \"Name\"".
void ClearHostVariable(const std::string& Name);
// Sends the DefineVar line for Name, then clears it.
void DefineHostVariable(const std::string& Name);
// Hands one line of host script to the host.
void RunHostScriptLine(const std::string& Line);
// Replaces List with the host list of that kind; untouched without the
// interface-access callback.
void GetHostList(int32_t Kind, TArrayStrings& List);
void GetSubroutineList(TArrayStrings& List);
bool SubroutineExists(const std::string& Name);
// The publication's title, from the variable "PubTitle".
std::string GetPublicationTitle();

// Writes Text into the variable "LastError".
void SetLastErrorText(const std::string& Text);
// The usual failure of an action: the error text into "LastError", then
// "False" into its result variable. Answers false, for the action to return.
bool ReportFailure(const std::string& ResultVar, const std::string& ErrorText);
// "True" into the result variable; answers true, for the action to return.
bool ReportSuccess(const std::string& ResultVar);
// The system's text for the thread's last error code into "LastError",
// then "False" into the result variable; answers false.
bool ReportLastSystemError(const std::string& ResultVar);
// The usual failure with the bad-argument message filled with the action's
// name.
bool ReportInvalidArguments(std::string_view ActionName,
                            const std::string& ResultVar);
// The text an action reports for an error of its own work that it caught
// ("Out of memory" for a failed allocation).
std::string CaughtErrorText(const std::exception& Error);

// ---- Host texts handed out from the global heap ---------------------------
// Frees the block a slot holds (if any) and sets the slot to null.
void FreeHostText(char*& Slot);
// Frees what the slot held, then stores a new global-heap copy of Text.
void AssignHostText(char*& Slot, const char* Text);

// ---- Text rules (pure) -----------------------------------------------------

// Reads an integer text: optional leading spaces, an optional sign, then
// decimal digits or "$", "x", "X", "0x", "0X" and up to eight hexadecimal
// digits taken as a 32-bit pattern. Nothing may follow the digits.
bool TryParseIntegerText(std::string_view Text, int32_t& Value);
// The same, giving Default for a text that is not an integer text.
int32_t IntegerTextOr(std::string_view Text, int32_t Default);

// The pieces of Source between the occurrences of Delimiter (byte compare,
// case significant; an empty delimiter never occurs). Always one piece at
// least.
TArrayStrings SplitString(std::string_view Delimiter, std::string_view Source);

// Calls Line for each line of Text: a line ends at CR LF, a lone CR or a lone
// LF; a break at the very end adds no empty line; a zero byte ends the text.
// The views point into Text.
template <typename F>
void ForEachLine(std::string_view Text, F&& Line) {
  const size_t Nul = Text.find('\0');
  if (Nul != std::string_view::npos) Text = Text.substr(0, Nul);
  size_t Start = 0;
  const size_t Size = Text.size();
  while (Start < Size) {
    size_t End = Start;
    while (End < Size && Text[End] != '\r' && Text[End] != '\n') ++End;
    Line(Text.substr(Start, End - Start));
    if (End < Size && Text[End] == '\r' && End + 1 < Size &&
        Text[End + 1] == '\n')
      ++End;
    Start = End + 1;
  }
}
TArrayStrings SplitLines(std::string_view Text);

// The value of a hexadecimal digit (either case), or -1.
int HexDigitValue(char C);

// True for "1", "true" and "checked", letters A to Z in any case.
bool IsTrueText(std::string_view Text);

// Removes every byte of code 32 or less from both ends.
std::string_view TrimBlanks(std::string_view Text);

// Colour value R + G*256 + B*65536 from "r,g,b"; 0 unless three parts.
uint32_t ParseHostColor(std::string_view Text);
// "r,g,b" from the three low bytes of Colour.
std::string FormatHostColor(uint32_t Colour);

// Fills each "%s" of Pattern with the next text, in order ("%%" gives "%").
std::string FormatText(std::string_view Pattern,
                       std::initializer_list<std::string_view> Args);

// The process-wide random generator: one 32-bit state, 0 at load.
// One step: State = State * 134775813 + 1 (mod 2^32).
uint32_t RandomBelow(uint32_t N);  // N >= 1
uint8_t RandomByte();
void RandomSeed(uint32_t State);
uint32_t RandomState();

// ---- Windows-backed helpers ----------------------------------------------

// Conversions between the system ANSI code page and UTF-16.
std::wstring ToWide(const std::string& Text);
std::string FromWide(std::wstring_view Wide);

// Trims characters of code 32 or less from the ends, working on the text as
// UTF-16 in the system ANSI code page (so double-byte characters stay whole).
std::string TrimText(const std::string& Text);
std::string TrimLeftText(const std::string& Text);
std::string TrimRightText(const std::string& Text);

// Compares without regard to letter case under the user's locale.
bool SameTextLocale(std::string_view A, std::string_view B);
// Compares with letter case significant under the user's locale.
bool SameStrLocale(std::string_view A, std::string_view B);

// True when the byte opens a double-byte character in the system ANSI code
// page (never in a single-byte code page).
bool IsAnsiLeadByte(unsigned char Byte);

// The system's message text for an error code, without trailing blanks,
// control characters and full stops.
std::string SystemErrorText(uint32_t Code);
// The message for the calling thread's last Windows error.
std::string LastSystemErrorText();

// True when the path names an existing file (not a folder). The path is
// tested exactly as given.
bool FileExists(const std::string& Path);
// True when the path names an existing folder, tested the same way.
bool FolderExists(const std::string& Path);
// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& Path, std::string& Data);
// Writes Lines, each ended by CR LF, replacing any file of that path.
bool WriteTextLines(const std::string& Path, const TArrayStrings& Lines);

// The module that holds the plug-in's code (an HINSTANCE).
void* PluginModuleHandle();

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" from a new GUID.
std::string CreateGuidString();
// A new unique path in the temporary folder; the file is not created.
std::string MakeTempFilePath(const std::string& Extension);

// Shorthands for the two shared messages.
std::string InvalidArgumentsText(std::string_view ActionName);
std::string FileNotExistsText(std::string_view FileName);

// The result words.
constexpr const char* STrue = "True";
constexpr const char* SFalse = "False";
constexpr const char* SCancel = "Cancel";
inline const char* BoolText(bool Value) { return Value ? STrue : SFalse; }

// ---- Colour helpers (implemented in UUtilitiesColor.cpp) ------------------

// "RRGGBB" in upper-case hexadecimal from a host colour text (read with
// ParseHostColor, so anything but three parts gives "000000").
std::string HostColorToHex(std::string_view Text);
// Host colour text from "RRGGBB" (either case, one leading "#" allowed,
// blanks around it ignored); anything else gives "0,0,0".
std::string HexToHostColor(std::string_view Text);
// The colour value of the screen pixel under the mouse cursor: 0 when the
// screen or the cursor position cannot be read, all bits set when the pixel
// cannot be.
uint32_t GetColorUnderCursor();

// ---- Font texts and dialogs (UUtilitiesFont.cpp) -------------------------------
// Shared by the font, colour and file dialogs. Everything here but
// ParseFontText and DefaultFontFace (UUtilitiesFontDefault.cpp) works
// without Windows.

// Font styles: independent flags, in the order their words are written.
enum TFontStyle : uint8_t {
  fsBold = 1,
  fsItalic = 2,
  fsUnderline = 4,
  fsStrikeout = 8,
};
using TFontStyles = uint8_t;

// A colour value that stands for a system colour (clSystemColor | index);
// the window-text colour is system colour 8.
constexpr uint32_t kSystemColorFlag = 0x80000000u;
constexpr uint32_t kWindowTextColor = kSystemColorFlag | 8u;
constexpr uint8_t kDefaultCharset = 1;
// A face name holds at most this many bytes.
constexpr size_t kMaxFaceName = 31;

// A font as the dialogs and the host font text describe it.
struct TFontSpec {
  std::string Name;
  int32_t Size = 8;  // points
  uint32_t Color = kWindowTextColor;
  TFontStyles Styles = 0;
  uint8_t Charset = kDefaultCharset;
};

// The face Windows substitutes for "MS Shell Dlg 2", else "MS Sans Serif".
std::string DefaultFontFace();
// A new font with the platform's defaults, then the host font text
// "name|size|colour[|styles]" applied with ApplyFontText.
TFontSpec ParseFontText(std::string_view Text);
// Applies a host font text to Font: nothing with fewer than three parts;
// the name (an empty one keeps the face; cut to kMaxFaceName bytes), the
// size (10 when it is no integer text), the colour, and with exactly four
// parts the styles.
void ApplyFontText(TFontSpec& Font, std::string_view Text);
// The flags whose words occur in Text (byte compare, case significant).
TFontStyles TextToFontStyles(std::string_view Text);
// The words of the set flags joined by "+", in the fixed order.
std::string FontStylesToText(TFontStyles Styles);
// "ANSI_CHARSET", "OEM_CHARSET", ...; "DEFAULT_CHARSET" for any other.
std::string CharsetToText(uint8_t Charset);

// One option word and the flag it stands for.
struct TOptionWord {
  std::string_view Word;
  uint32_t Flag;
};
// The flags of the words that occur anywhere in Text (case significant).
uint32_t OptionWordsToFlags(std::string_view Text,
                            std::initializer_list<TOptionWord> Words);

// A custom colour of the colour dialog as the publication keeps it: the
// dialog's own hexadecimal form (blue, green, red), at least six digits.
// An empty slot has all 32 bits set.
constexpr uint32_t kEmptyCustomColor = 0xFFFFFFFFu;
std::string FormatCustomColor(uint32_t Value);
// Reads one to eight hexadecimal digits (either case, blanks around them
// ignored); false for anything else.
bool ParseCustomColor(std::string_view Text, uint32_t& Value);

// ---- Shell and system helpers (UUtilitiesShell.cpp) ----------------------------
// Shared by the shell, system and drive actions.

// The position of the last backslash or colon of a path, or npos. The
// second byte of a double-byte character is never taken for one.
size_t LastPathDelimiter(std::string_view Path);
// The folder part of a path: up to its last backslash or colon, that
// character kept when it is a colon, or a backslash that stands first or
// directly after another backslash or a colon ("C:\Tools\run.exe" gives
// "C:\Tools", "C:\run.exe" and "C:\Tools" give "C:\"). Empty without one.
std::string FolderPartOf(std::string_view Path);
// What follows the last backslash or colon (the whole path without one).
std::string_view NamePartOf(std::string_view Path);

// The system's message text for an error code or a COM answer; for a code
// the system has no text for, "Error 0x" and the code in eight hexadecimal
// digits, so that a failure is never reported without a text.
std::string ErrorCodeText(uint32_t Code);

// The drive letter rule: blanks trimmed from both ends, then every colon
// and every backslash removed (the second byte of a double-byte character
// is never taken for one); exactly one byte must be left.
bool ReadDriveLetter(const std::string& Text, char& Letter);
// The root folder of a drive: the letter, a colon and a backslash.
std::string DriveRootText(char Letter);

// ---- File helpers (UUtilitiesFiles.cpp) ----------------------------------------
// Shared by the file, icon and clipboard actions.

// Filled with a file's full path and the system's message text.
constexpr const char* SCannotOpenFile = "Cannot open file \"%s\". %s";
constexpr const char* SCannotCreateFile = "Cannot create file \"%s\". %s";
constexpr const char* SCannotReadFile = "Cannot read file \"%s\". %s";
constexpr const char* SCannotWriteFile = "Cannot write file \"%s\". %s";
// When another program holds the clipboard.
constexpr const char* SCannotOpenClipboard = "Cannot open clipboard";
std::string CannotOpenFileText(const std::string& Path, uint32_t ErrorCode);
std::string CannotCreateFileText(const std::string& Path, uint32_t ErrorCode);
// Pattern (one of the four above) filled with the full path of Path and the
// system's text for ErrorCode.
std::string FileErrorText(std::string_view Pattern, const std::string& Path,
                          uint32_t ErrorCode);

// The full path of Path (GetFullPathNameA; a path of any length). False
// when the system cannot form one.
bool GetFullPath(const std::string& Path, std::string& Full);

// The long (GetLongPathNameA) or short 8.3 (GetShortPathNameA) form of a
// path, of any length. False when the system answers 0 (its last error is
// left for the caller).
bool GetPathForm(const std::string& Path, bool LongForm, std::string& Form);

// The wipe block: 1025 bytes, refilled before every overwrite pass.
constexpr uint32_t WipeBlockSize = 1025;
// Fills Block with random bytes, one generator step each, first to last.
void FillRandomBlock(uint8_t (&Block)[WipeBlockSize]);
// Seeds the random generator from the performance counter (the tick count
// where there is none), then overwrites the existing file 3 x (Passes + 1)
// times with the block repeated from offset 0, a new block and a flush for
// every pass, and deletes it. A path that is no existing file is left alone.
// Answers 0, or the Windows error code when the file exists but cannot be
// opened for reading and writing shared with nobody (it is left untouched).
uint32_t WipeFile(const std::string& FileName, uint8_t Passes);
// Called after each flushed pass with the open file (a HANDLE) and the
// number of the pass from 0; for tests that watch a wipe. Null for none.
using TWipePassHook = void (*)(void* Context, void* File, uint32_t Pass);
void SetWipePassHook(TWipePassHook Hook, void* Context);

// ---- URL and Base64 coding (UUtilitiesCoding.cpp) ------------------------------
// Shared by the network actions. Pure: they work on the bytes as they are,
// with no code-page conversion.

// Percent-encoding: "A"-"Z", "a"-"z", "0"-"9", "-", "." and "_" stay as they
// are; every other byte becomes "%" and two upper-case hexadecimal digits.
std::string UrlEncode(std::string_view Text);
// Percent-decoding: "%" with one or two hexadecimal digits (either case)
// gives that byte; "+" stays "+". A malformed escape (anything else after a
// "%", or nothing) gives the empty text.
std::string UrlDecode(std::string_view Text);

// Base64 with the standard alphabet ("A"-"Z", "a"-"z", "0"-"9", "+", "/") and
// "=" as fill, as one unbroken line.
// The length of the text for Bytes bytes: 4 characters per 3 bytes or part.
uint64_t Base64EncodedSize(uint64_t Bytes);
// Writes the text of Size bytes at Out (Base64EncodedSize(Size) characters,
// no terminator) and answers the end of what it wrote. A long input may be
// encoded piece by piece when every piece but the last is a multiple of 3.
char* Base64EncodeTo(const void* In, size_t Size, char* Out);
// The coders Base64EncodeTo picks from, each giving the same text; it takes
// the last one this processor (and system) can run.
enum class TBase64Coder { Plain, Ssse3, Avx2 };
bool Base64CanRun(TBase64Coder Coder);
char* Base64EncodeWith(TBase64Coder Coder, const void* In, size_t Size, char* Out);
std::string Base64Encode(std::string_view Bytes);

// Decodes Base64 text piece by piece; no text is ever rejected. Only the 64
// alphabet characters and "=" count; every other byte (line breaks, blanks,
// anything outside the alphabet) is skipped. Each four characters that count
// form a group of 3 bytes; a group holding "=" gives the bytes of its
// characters before the first "=" (two give 1 byte, three give 2, fewer
// give none) and ends the data: the rest of the text is ignored. A last
// group of fewer than four characters is dropped.
class TBase64Decoder {
 public:
  // Room that Decode may need at Out for a piece of Size characters.
  static size_t OutputBound(size_t Size) { return (Size / 4 + 1) * 3 + 1; }
  // Decodes the next piece into Out and answers the number of bytes written.
  size_t Decode(std::string_view Text, char* Out);
  // The same for the next piece of a zero-terminated text: at most MaxChars
  // characters, fewer when its zero byte comes first. Text moves past what
  // was read; at the end it points at the zero byte.
  size_t DecodeZeroEnded(const char*& Text, size_t MaxChars, char* Out);
  // True once a group with "=" has ended the data.
  bool Ended() const { return Done; }

 private:
  template <bool ZeroEnds>
  size_t Run(const unsigned char*& P, size_t Count, char* Out);
  uint32_t Bits = 0;  // the data characters of the group so far, 6 bits each
  int Taken = 0;      // characters of the group so far, fill included
  int FillAt = -1;    // where the group's first "=" stands, or -1
  bool Done = false;
};
std::string Base64Decode(std::string_view Text);

// ---- Window helpers (UUtilitiesWindows.cpp) ------------------------------------
// Shared by the window, power and mouse actions.

// A window action's handle parameter: an integer text whose 32 bits are
// handed to the system unchanged.
bool TryParseWindowHandle(std::string_view Text, uintptr_t& Handle);

// The caption actions: clears (Show false) or sets the caption bits of the
// window's style, then has the frame recomputed and the window raised to
// the top of the Z order without moving, sizing or activating it.
bool ChangeWindowCaption(std::string_view ActionName, PChar Handle, bool Show,
                         PChar ResultVar);

// What the placement actions read or set: the top-left corner or the size
// of the window rectangle, in screen coordinates.
enum class TWindowMeasure { Position, Size };
// Writes the two values (left and top, or width and height) as decimal
// texts into FirstVar and SecondVar.
bool ReadWindowMeasure(std::string_view ActionName, TWindowMeasure Measure,
                       PChar Handle, PChar FirstVar, PChar SecondVar,
                       PChar ResultVar);
// Moves the window to First, Second keeping its size, or gives it the size
// First by Second keeping its top-left corner. No value is limited.
bool ChangeWindowMeasure(std::string_view ActionName, TWindowMeasure Measure,
                         PChar Handle, PChar First, PChar Second,
                         PChar ResultVar);

}  // namespace xt
