// The plug-in as the host sees it: its texts, its table, re-registration and
// the dispatcher's answers for unknown numbers.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>

#include "HostTest.h"

namespace {

using xttest::HostTest;

TEST_F(HostTest, InitPlugInFillsTheSlotsWithGlobalBlocks) {
  EXPECT_EQ(Host.Title(), "xtUtil");
  // Six characters and the terminating zero: the block is exactly as large as its text.
  EXPECT_EQ(GlobalSize(Host.TitleSlot), 7u);
  EXPECT_EQ(Host.Hint(),
            "This plugin contain a miscellanea collection of useful actions "
            "that cannot be missing on your publications. Deal with strings, "
            "make shortcuts, extend Tomelight dialogs, etc.");
  EXPECT_EQ(GlobalSize(Host.HintSlot), Host.Hint().size() + 1);
  EXPECT_FALSE(Host.Author().empty());
}

TEST_F(HostTest, InitPlugInFreesTheBlocksTheSlotsHeld) {
  // Movable blocks have handles that a new fixed block never reuses, so
  // whether each was freed stays visible afterwards.
  HGLOBAL Old[3];
  // Addresses of the host's own slots, so that the loops can both replace the blocks and see what
  // InitPlugIn stores afterwards.
  char** Slots[] = {&Host.TitleSlot, &Host.AuthorSlot, &Host.HintSlot};
  for (int I = 0; I < 3; ++I) {
    // The text block already in the slot is released first, since overwriting the pointer would
    // leak it.
    GlobalFree(*Slots[I]);
    Old[I] = GlobalAlloc(GMEM_MOVEABLE, 64);
    // Proves that the handle is recognised as valid before the call; only then does
    // GMEM_INVALID_HANDLE afterwards mean that the block was freed.
    ASSERT_NE(GlobalFlags(Old[I]), static_cast<UINT>(GMEM_INVALID_HANDLE));
    *Slots[I] = static_cast<char*>(Old[I]);
  }
  Host.InitPlugIn();
  for (int I = 0; I < 3; ++I) {
    EXPECT_EQ(GlobalFlags(Old[I]), static_cast<UINT>(GMEM_INVALID_HANDLE)) << I;
    EXPECT_NE(*Slots[I], static_cast<char*>(Old[I]));
  }
  EXPECT_EQ(Host.Title(), "xtUtil");
  EXPECT_EQ(GlobalSize(Host.TitleSlot), 7u);
  // Called again with the plug-in's own blocks, it hands out new texts.
  Host.InitPlugIn();
  EXPECT_EQ(Host.Title(), "xtUtil");
}

TEST_F(HostTest, TableReachesTheHostInCategoryOrder) {
  Host.ClearRecords();
  Host.RegisterPlugIn();
  const auto& Rows = Host.Added;
  // 16 category headings and 137 actions.
  ASSERT_EQ(Rows.size(), 153u);

  const std::vector<std::string> Categories = {
      "Strings", "Publication", "Publication Help", "Dialogs", "System",
      "Graphics", "Monitor", "Files", "Directories", "Internet", "Windows",
      "Date and time", "Mouse", "TLP Files", "Conversions", "Colors"};
  std::vector<std::string> Headers;
  int32_t Next = 1;
  // Indexed by the kind byte, of which 6 is the highest value expected; the totals are compared
  // after the loop.
  int Kinds[7] = {};
  std::set<std::string> Names;
  for (const auto& Row : Rows) {
    EXPECT_FALSE(Row.HintAddressNull);
    EXPECT_FALSE(Row.KindsAddressNull);
    // A row without parameters still carries one kind byte, a zero, so the array handed over is
    // never empty.
    ASSERT_EQ(Row.Kinds.size(), Row.Count ? Row.Count : 1u) << Row.Name;
    // Id 0 marks a category heading. It takes no action number, which is why Next is left alone on
    // this path.
    if (Row.Id == 0) {
      Headers.push_back(Row.Name);
      EXPECT_EQ(Row.Hint, "");
      EXPECT_EQ(Row.Count, 0u);
      EXPECT_EQ(Row.Kinds, std::vector<uint8_t>{0});
      continue;
    }
    // Action numbers must run from 1 without gaps in table order, so Next stands at 138 after the
    // last action, 137.
    EXPECT_EQ(Row.Id, Next++);
    EXPECT_FALSE(Row.Hint.empty()) << Row.Name;
    EXPECT_EQ(Row.Name.rfind("xt", 0), 0u);
    // The insert fails for a name seen before, so two actions cannot share one.
    EXPECT_TRUE(Names.insert(Row.Name).second) << Row.Name;
    if (Row.Count == 0) {
      EXPECT_EQ(Row.Kinds, std::vector<uint8_t>{0});
    }
    for (uint32_t I = 0; I < Row.Count; ++I) ++Kinds[Row.Kinds[I]];
  }
  EXPECT_EQ(Headers, Categories);
  EXPECT_EQ(Next, 138);
  EXPECT_EQ(Kinds[1], 161);
  EXPECT_EQ(Kinds[3], 42);
  EXPECT_EQ(Kinds[6], 145);

  // First and last rows, a row without parameters, the dialog rows.
  EXPECT_EQ(Rows[0].Name, "Strings");
  EXPECT_EQ(Rows[0].LastIndex, 0);
  // Row indexes start at 0, so 152 is the last of the 153 rows.
  EXPECT_EQ(Rows[152].Id, 137);
  EXPECT_EQ(Rows[152].Name, "xtColorUnderCursor");
  EXPECT_EQ(Rows[152].Kinds, std::vector<uint8_t>{6});
  EXPECT_EQ(Rows[152].LastIndex, 0);
  EXPECT_EQ(Rows[26].Name, "xtHideCursor");
  EXPECT_EQ(Rows[26].Count, 0u);
  EXPECT_EQ(Rows[26].LastIndex, 0);
  // Order counts rows from 1, headings included, hence the subtraction: these are indexes 49 to
  // 52. Eight parameters give a last index of 7.
  for (int Order = 50; Order <= 53; ++Order) {
    EXPECT_EQ(Rows[Order - 1].Count, 8u);
    EXPECT_EQ(Rows[Order - 1].LastIndex, 7);
  }
  EXPECT_EQ(Rows[14].Hint,
            "Get a random string from various values separated by the \"|\" char.");
}

TEST_F(HostTest, RegisteringAgainSendsTheWholeTableAgain) {
  Host.ClearRecords();
  Host.RegisterPlugIn();
  // This has to be a copy: the second registration appends to Host.Added, and a reference would
  // only see the grown list.
  const auto First = Host.Added;
  Host.RegisterPlugIn();
  ASSERT_EQ(Host.Added.size(), 306u);
  for (size_t I = 0; I < 153; ++I) {
    EXPECT_EQ(Host.Added[153 + I].Id, First[I].Id);
    EXPECT_EQ(Host.Added[153 + I].Name, First[I].Name);
    EXPECT_EQ(Host.Added[153 + I].Kinds, First[I].Kinds);
  }
}

TEST_F(HostTest, UnknownActionNumbersAnswerFalseAndDoNothing) {
  // 0 is the number of the headings and 138 the first after the last action. The two extremes
  // would show an index calculation that overflows.
  for (int32_t Id : {0, 138, -1, 1000, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(Exec(Id, {}), 0u) << Id;
    EXPECT_TRUE(Host.Writes.empty());
    EXPECT_TRUE(Host.Reads.empty());
    EXPECT_TRUE(Host.ScriptLines.empty());
    EXPECT_TRUE(Host.ListRequests.empty());
  }
}

TEST_F(HostTest, TrimStrRunsTheRoadOfOneRequest) {
  // The second parameter names the host variable that receives the trimmed text. Only the outer
  // blanks go; the one between the words stays.
  EXPECT_EQ(Exec(10, {"\t  two words \r\n", "Result"}), 1u);
  EXPECT_EQ(Written(), (xttest::Writes{{"Result", "two words"}}));
  EXPECT_EQ(Host.Value("result"), "two words");  // host names ignore case
}

}  // namespace
