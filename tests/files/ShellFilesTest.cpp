// Shell file operations and icons through tlExecAction, on real files in a
// temporary folder; the word and list rules called directly.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BmpReader.h"
#include "DialogWatch.h"
#include "FilesTestSupport.h"
#include "UFileOperationActionExec.h"

namespace {

using xttest::PathExists;
using xttest::Failed;
using xttest::SystemText;
using xttest::Writes;

constexpr int FileOperation = 83, GetFileIcon = 91, IcoFileToBmp = 92;
constexpr const char* Quiet = "FOF_SILENT FOF_NOCONFIRMATION FOF_NOERRORUI";

std::string Invalid(const char* Action) {
  return std::string("Invalid \"") + Action + "\" action arguments";
}

TEST(FileOperationWords, OperationWordMustMatchExactly) {
  EXPECT_EQ(xt::FileOperationCode("FO_MOVE"), 1u);
  EXPECT_EQ(xt::FileOperationCode("FO_COPY"), 2u);
  EXPECT_EQ(xt::FileOperationCode("FO_DELETE"), 3u);
  EXPECT_EQ(xt::FileOperationCode("FO_RENAME"), 4u);
  for (const char* Word : {"fo_copy", "FO_COPY ", " FO_COPY", "", "FO_COPYX"})
    EXPECT_EQ(xt::FileOperationCode(Word), 0u) << Word;
}

TEST(FileOperationWords, FlagWordsAreFoundAnywhereAndCombined) {
  const struct {
    const char* Text;
    uint16_t Flags;
  } Cases[] = {
      {"FOF_SILENT|FOF_NOCONFIRMATION", 0x14},
      {"FOF_SILENT,FOF_NOCONFIRMATION", 0x14},
      {"FOF_SILENTFOF_NOCONFIRMATION", 0x14},
      {"FOF_NO_UI", 0x614},
      {"FOF_NO_UI|FOF_SILENT|FOF_NOERRORUI", 0x614},
      {"fof_silent", 0},
      {"FOF_CONFIRMMOUSE FOF_WANTMAPPINGHANDLE FOF_WANTNUKEWARNING", 0},
      {"", 0},
      {"FOF_ALLOWUNDO FOF_FILESONLY FOF_MULTIDESTFILES FOF_NOCONFIRMMKDIR "
       "FOF_NO_CONNECTED_ELEMENTS FOF_NOCOPYSECURITYATTRIBS FOF_NORECURSION "
       "FOF_RENAMEONCOLLISION FOF_SIMPLEPROGRESS",
       0x3BC9},
  };
  for (const auto& C : Cases) EXPECT_EQ(xt::FileOperationFlags(C.Text), C.Flags) << C.Text;
}

TEST(FileOperationWords, PathListsKeepEveryPieceAsWritten) {
  using namespace std::string_literals;
  EXPECT_EQ(xt::ShellPathList("a|b"), "a\0b\0\0"s);
  EXPECT_EQ(xt::ShellPathList(" a | b"), " a \0 b\0\0"s);
  EXPECT_EQ(xt::ShellPathList("a||b"), "a\0\0b\0\0"s);
  EXPECT_EQ(xt::ShellPathList("a"), "a\0\0"s);
}

using ShellFilesTest = xttest::TwoFilesTest;

TEST_F(ShellFilesTest, CopiesMovesRenamesAndDeletesWithoutDialogs) {
  const std::string Sub = Dir.File("sub");
  ASSERT_TRUE(CreateDirectoryA(Sub.c_str(), nullptr));
  xttest::DialogWatch Watch;
  EXPECT_TRUE(Run(FileOperation, {"FO_COPY", A, Dir.File("copy.txt"), "", Quiet, "R"}));
  EXPECT_EQ(Written(), (Writes{{"R", "True"}}));
  EXPECT_EQ(xttest::ReadFileBytes(Dir.File("copy.txt")), "alpha");
  EXPECT_TRUE(Run(FileOperation, {"FO_COPY", A + "|" + B, Sub, "Copying", Quiet, "R"}));
  EXPECT_EQ(xttest::ReadFileBytes(Sub + "\\a.txt"), "alpha");
  EXPECT_EQ(xttest::ReadFileBytes(Sub + "\\b b.txt"), "beta");
  EXPECT_TRUE(Run(FileOperation, {"FO_MOVE", A, Dir.File("moved.txt"), "", Quiet, "R"}));
  EXPECT_FALSE(PathExists(A));
  EXPECT_EQ(xttest::ReadFileBytes(Dir.File("moved.txt")), "alpha");
  EXPECT_TRUE(Run(FileOperation, {"FO_RENAME", B, Dir.File("renamed.txt"), "", Quiet, "R"}));
  EXPECT_FALSE(PathExists(B));
  EXPECT_EQ(xttest::ReadFileBytes(Dir.File("renamed.txt")), "beta");
  EXPECT_TRUE(Run(FileOperation,
                  {"FO_DELETE", Dir.File("moved.txt") + "|" + Sub, "", "", Quiet, "R"}));
  EXPECT_EQ(Wrote("R"), "True");
  EXPECT_FALSE(PathExists(Dir.File("moved.txt")));
  EXPECT_FALSE(PathExists(Sub));
  EXPECT_EQ(Watch.Seen(), 0);
}

TEST_F(ShellFilesTest, AnOperationWordOfAnotherFormTouchesNothing) {
  for (const char* Word : {"fo_delete", "FO_DELETE ", "DELETE"}) {
    EXPECT_FALSE(Run(FileOperation, {Word, A, "", "", Quiet, "R"})) << Word;
    EXPECT_EQ(Written(), Failed(Invalid("xtFileOperation"))) << Word;
  }
  EXPECT_TRUE(PathExists(A));
}

// The shell's own failures come with a text even where it leaves no last
// error.
TEST_F(ShellFilesTest, AFailedOperationSaysWhy) {
  xttest::DialogWatch Watch;
  EXPECT_FALSE(Run(FileOperation, {"FO_COPY", Dir.File("none.txt"), Dir.File("to.txt"), "",
                                   Quiet, "R"}));
  EXPECT_EQ(Wrote("R"), "False");
  const std::string Error = Wrote("LastError");
  EXPECT_NE(Error, "");
  EXPECT_NE(Error, SystemText(0));
  EXPECT_FALSE(PathExists(Dir.File("to.txt")));
  EXPECT_EQ(Watch.Seen(), 0);
}

// An empty piece ends the list for the shell: nothing after it is touched,
// and a list that starts with one, or a blank list, touches nothing at all.
TEST_F(ShellFilesTest, EmptyAndMalformedListsTouchOnlyWhatStandsBeforeTheGap) {
  xttest::DialogWatch Watch;
  for (const std::string& List : {std::string("   "), std::string(""), "|" + A, "||" + B}) {
    Run(FileOperation, {"FO_DELETE", List, "", "", Quiet, "R"});
    EXPECT_TRUE(PathExists(A) && PathExists(B)) << "[" << List << "]";
  }
  // The shell's answer to a delete without files is a failure with a text.
  EXPECT_FALSE(Run(FileOperation, {"FO_DELETE", "  ", "", "", Quiet, "R"}));
  EXPECT_EQ(Wrote("R"), "False");
  EXPECT_NE(Wrote("LastError"), "");
  EXPECT_TRUE(Run(FileOperation, {"FO_DELETE", A + "||" + B, "", "", Quiet, "R"}));
  EXPECT_FALSE(PathExists(A));
  EXPECT_TRUE(PathExists(B));
  // A blank after the bar is part of the path: no such file.
  Run(FileOperation, {"FO_DELETE", Dir.File("none.txt") + "| " + B, "", "", Quiet, "R"});
  EXPECT_TRUE(PathExists(B));
  EXPECT_EQ(Watch.Seen(), 0);
}

TEST_F(ShellFilesTest, DeleteTheUserDeclinesIsCancelled) {
  xttest::DialogWatch Watch(IDNO);
  EXPECT_TRUE(Run(FileOperation, {"FO_DELETE", A, "", "", "", "R"}));
  EXPECT_EQ(Written(), (Writes{{"R", "Cancel"}}));
  EXPECT_TRUE(PathExists(A));
  EXPECT_GE(Watch.Seen(), 1);
}

// A 32 x 32 icon file of one 24-bit image: a red square of 16 x 16 in the
// middle, the rest transparent.
std::string SmallIconFile() {
  const int W = 32, H = 32;
  const size_t ColourStride = W * 3, MaskStride = 4;
  std::string Image(40 + ColourStride * H + MaskStride * H, '\0');
  const auto Put = [&](size_t At, uint32_t V, int Bytes) {
    for (int I = 0; I < Bytes; ++I) Image[At + I] = char((V >> (8 * I)) & 0xFF);
  };
  Put(0, 40, 4);
  Put(4, W, 4);
  Put(8, H * 2, 4);
  Put(12, 1, 2);
  Put(14, 24, 2);
  for (int Row = 0; Row < H; ++Row)  // from the bottom up, as in the file
    for (int X = 0; X < W; ++X) {
      const bool Inside = Row >= 8 && Row < 24 && X >= 8 && X < 24;
      const size_t Colour = 40 + Row * ColourStride + X * 3;
      if (Inside) Image[Colour + 2] = char(0xFF);  // blue, green, red
      const size_t Mask = 40 + ColourStride * H + Row * MaskStride + X / 8;
      if (!Inside) Image[Mask] = char(Image[Mask] | (0x80 >> (X % 8)));
    }
  std::string File(22, '\0');
  const auto PutFile = [&](size_t At, uint32_t V, int Bytes) {
    for (int I = 0; I < Bytes; ++I) File[At + I] = char((V >> (8 * I)) & 0xFF);
  };
  PutFile(2, 1, 2);
  PutFile(4, 1, 2);
  PutFile(6, W, 1);
  PutFile(7, H, 1);
  PutFile(10, 1, 2);
  PutFile(12, 24, 2);
  PutFile(14, uint32_t(Image.size()), 4);
  PutFile(18, 22, 4);
  return File + Image;
}

void ExpectRedSquareOnWhite(const std::string& BmpPath) {
  const xttest::BmpImage Bmp = xttest::ParseBmp(xttest::ReadFileBytes(BmpPath));
  ASSERT_TRUE(Bmp.Valid) << BmpPath;
  EXPECT_EQ(Bmp.Width, 32);
  EXPECT_EQ(std::abs(Bmp.Height), 32);
  for (const auto& [X, Y, Colour] : {std::tuple{0, 0, 0xFFFFFFu}, {31, 31, 0xFFFFFFu},
                                    {7, 16, 0xFFFFFFu}, {8, 8, 0xFF0000u},
                                    {16, 16, 0xFF0000u}, {23, 23, 0xFF0000u}})
    EXPECT_EQ(Bmp.Pixel(X, Y), Colour) << X << "," << Y;
}

TEST_F(ShellFilesTest, IconFileConvertsToABitmapOnWhite) {
  const std::string Ico = Dir.File("small.ico"), Bmp = Dir.File("small.png");
  xttest::WriteFileBytes(Ico, SmallIconFile());
  xttest::WriteFileBytes(Bmp, "an older file");
  EXPECT_TRUE(Run(IcoFileToBmp, {Ico, Bmp, "R"}));
  EXPECT_EQ(Written(), (Writes{{"R", "True"}}));
  ExpectRedSquareOnWhite(Bmp);
}

// The icon of an icon file is the file's own: saved and converted again, it
// gives the same picture.
TEST_F(ShellFilesTest, AssociatedIconRoundTrip) {
  const std::string Ico = Dir.File("small.ico"), Saved = Dir.File("saved.ico"),
                    Bmp = Dir.File("saved.bmp");
  xttest::WriteFileBytes(Ico, SmallIconFile());
  xttest::WriteFileBytes(Saved, std::string(5000, 'x'));
  EXPECT_TRUE(Run(GetFileIcon, {Ico, Saved, "R"}));
  EXPECT_EQ(Written(), (Writes{{"R", "True"}}));
  const std::string File = xttest::ReadFileBytes(Saved);
  ASSERT_GE(File.size(), 22u + 40u);
  EXPECT_EQ(File.substr(0, 6), std::string("\0\0\1\0\1\0", 6));  // one icon image
  EXPECT_EQ(uint8_t(File[6]), 32);
  EXPECT_EQ(uint8_t(File[7]), 32);
  EXPECT_TRUE(Run(IcoFileToBmp, {Saved, Bmp, "R"}));
  ExpectRedSquareOnWhite(Bmp);

  // A program's own icon.
  char System[MAX_PATH];
  GetWindowsDirectoryA(System, MAX_PATH);
  const std::string Program = Dir.File("notepad.exe");
  ASSERT_TRUE(CopyFileA((std::string(System) + "\\notepad.exe").c_str(), Program.c_str(), TRUE));
  EXPECT_TRUE(Run(GetFileIcon, {Program, Saved, "R"})) << Wrote("LastError");
  EXPECT_TRUE(Run(IcoFileToBmp, {Saved, Bmp, "R"}));
  // A program without one: Wine's shell has no stand-in icon for it, and
  // says why.
  char Me[MAX_PATH];
  GetModuleFileNameA(nullptr, Me, MAX_PATH);
  EXPECT_FALSE(Run(GetFileIcon, {Me, Saved, "R"}));
  EXPECT_EQ(Written(), Failed(SystemText(ERROR_RESOURCE_DATA_NOT_FOUND)));
}

// A 32 x 32 black-and-white icon file: a black square of 16 x 16 in the
// middle, the rest transparent.
std::string BlackAndWhiteIconFile() {
  const int W = 32, H = 32;
  const size_t Stride = 4;
  std::string Image(40 + 8 + 2 * Stride * H, '\0');
  Image[0] = 40;
  Image[4] = char(W);
  Image[8] = char(H * 2);
  Image[12] = 1;
  Image[14] = 1;
  Image[44] = Image[45] = Image[46] = char(0xFF);  // colour 1 white, colour 0 black
  for (int Row = 0; Row < H; ++Row)
    for (int X = 0; X < W; ++X) {
      const bool Inside = Row >= 8 && Row < 24 && X >= 8 && X < 24;
      const size_t Mask = 48 + Stride * H + Row * Stride + X / 8;
      if (!Inside) Image[Mask] = char(Image[Mask] | (0x80 >> (X % 8)));
    }
  std::string File(22, '\0');
  File[2] = File[4] = 1;
  File[6] = char(W);
  File[7] = char(H);
  File[8] = 2;
  File[10] = File[12] = 1;
  File[14] = char(Image.size() & 0xFF);
  File[15] = char(Image.size() >> 8);
  File[18] = 22;
  return File + Image;
}

// It converts to a black square on white at its own size, and its saved
// icon keeps the square opaque black and the rest transparent.
TEST_F(ShellFilesTest, BlackAndWhiteIconKeepsItsTransparency) {
  const std::string Ico = Dir.File("mono.ico"), Saved = Dir.File("saved.ico"),
                    Bmp = Dir.File("mono.bmp");
  xttest::WriteFileBytes(Ico, BlackAndWhiteIconFile());
  ASSERT_TRUE(Run(IcoFileToBmp, {Ico, Bmp, "R"})) << Wrote("LastError");
  const xttest::BmpImage Picture = xttest::ParseBmp(xttest::ReadFileBytes(Bmp));
  ASSERT_TRUE(Picture.Valid);
  EXPECT_EQ(Picture.Width, 32);
  EXPECT_EQ(std::abs(Picture.Height), 32);
  for (const auto& [X, Y, Colour] : {std::tuple{0, 0, 0xFFFFFFu}, {31, 31, 0xFFFFFFu},
                                    {8, 8, 0u}, {23, 23, 0u}})
    EXPECT_EQ(Picture.Pixel(X, Y), Colour) << X << "," << Y;
  ASSERT_TRUE(Run(GetFileIcon, {Ico, Saved, "R"})) << Wrote("LastError");
  const std::string File = xttest::ReadFileBytes(Saved);
  const size_t Pixels = 22 + 40, Mask = Pixels + 32 * 32 * 4;
  ASSERT_EQ(File.size(), Mask + 4 * 32);
  for (const auto& [X, Y, Opaque] : {std::tuple{0, 0, false}, {31, 31, false}, {7, 16, false},
                                    {8, 8, true}, {16, 16, true}, {23, 23, true}}) {
    const size_t Row = size_t(31 - Y);  // rows from the bottom up
    const size_t At = Pixels + (Row * 32 + size_t(X)) * 4;
    EXPECT_EQ(uint8_t(File[At + 3]), Opaque ? 0xFF : 0) << X << "," << Y;
    if (Opaque) {
      EXPECT_EQ(File.substr(At, 3), std::string(3, '\0')) << X << "," << Y;
    }
    const bool Clear = (uint8_t(File[Mask + Row * 4 + size_t(X) / 8]) >> (7 - X % 8)) & 1;
    EXPECT_EQ(Clear, !Opaque) << X << "," << Y;
  }
}

TEST_F(ShellFilesTest, IconFailuresAreReported) {
  const std::string Ico = Dir.File("small.ico"), Missing = Dir.File("missing.ico");
  xttest::WriteFileBytes(Ico, SmallIconFile());
  const std::string NoFolder = Dir.File("no folder\\out.bmp");
  const std::string CannotCreate = "Cannot create file \"" + NoFolder + "\". " +
                                   SystemText(ERROR_PATH_NOT_FOUND);

  EXPECT_FALSE(Run(GetFileIcon, {Missing, Dir.File("x.ico"), "R"}));
  EXPECT_EQ(Written(), Failed(Invalid("xtGetFileIcon")));
  EXPECT_FALSE(Run(GetFileIcon, {Dir.Path(), Dir.File("x.ico"), "R"}));
  EXPECT_EQ(Written(), Failed(Invalid("xtGetFileIcon")));
  EXPECT_FALSE(Run(GetFileIcon, {Ico, NoFolder, "R"}));
  EXPECT_EQ(Written(), Failed(CannotCreate));

  EXPECT_FALSE(Run(IcoFileToBmp, {Missing, Dir.File("x.bmp"), "R"}));
  EXPECT_EQ(Written(), Failed(Invalid("xtIcoFileToBmp")));
  EXPECT_FALSE(Run(IcoFileToBmp, {Ico, NoFolder, "R"}));
  EXPECT_EQ(Written(), Failed(CannotCreate));
  for (const std::string& Bytes :
       {std::string("not an icon at all"), std::string(""),
        SmallIconFile().substr(0, 100), std::string("\0\0\1\0\0\0", 6) + std::string(40, 'x')}) {
    const std::string Bad = Dir.File("bad.ico");
    xttest::WriteFileBytes(Bad, Bytes);
    EXPECT_FALSE(Run(IcoFileToBmp, {Bad, Dir.File("x.bmp"), "R"}));
    EXPECT_EQ(Written(), Failed("Icon image is not valid"));
  }
  // Held open for writing by another program: the file cannot be read.
  HANDLE Held = CreateFileA(Ico.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            0, nullptr);
  ASSERT_NE(Held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(Run(IcoFileToBmp, {Ico, Dir.File("x.bmp"), "R"}));
  EXPECT_EQ(Written(), Failed("Cannot open file \"" + Ico + "\". " +
                              SystemText(ERROR_SHARING_VIOLATION)));
  CloseHandle(Held);
  EXPECT_FALSE(PathExists(Dir.File("x.bmp")));
}

}  // namespace
