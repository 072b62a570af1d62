// How the table hands the host's parameter slots to execute routines.
#include <gtest/gtest.h>

#include <string>

#include "UActionsMenu.h"

namespace {

using xt::PChar;

// Invoke takes the routine as a template argument, a plain function address that cannot carry
// state, so the routines leave what they saw in these globals.
PChar SeenText[2];
std::string SeenCopy[2];
PChar* SeenSlot[4];

bool TakesTexts(PChar A, PChar B) {
  SeenText[0] = A;
  SeenText[1] = B;
  return true;
}
// Answers false where the other two answer true, which shows that Invoke passes the routine's own
// result on.
bool TakesCopies(std::string A, std::string B) {
  SeenCopy[0] = std::move(A);
  SeenCopy[1] = std::move(B);
  return false;
}
bool TakesSlots(PChar* A, PChar* B, PChar* C, PChar* D) {
  SeenSlot[0] = A;
  SeenSlot[1] = B;
  SeenSlot[2] = C;
  SeenSlot[3] = D;
  return true;
}

TEST(Dispatch, HandsTextsCopiesOrSlotAddressesByTheRoutinesParameters) {
  char First[] = "first";
  char Second[] = "second";
  // There are always four slots; a routine with two parameters gets the first two.
  PChar Slots[4] = {First, Second, "c", "d"};

  EXPECT_TRUE(xt::detail::Invoke<&TakesTexts>(Slots));
  EXPECT_EQ(SeenText[0], First);  // the host's own text, not a copy
  EXPECT_EQ(SeenText[1], Second);

  EXPECT_FALSE(xt::detail::Invoke<&TakesCopies>(Slots));
  // Changing the host's buffer after the call shows whether SeenCopy still depends on it.
  First[0] = 'F';  // the routine's texts are its own
  EXPECT_EQ(SeenCopy[0], "first");
  EXPECT_EQ(SeenCopy[1], "second");

  EXPECT_TRUE(xt::detail::Invoke<&TakesSlots>(Slots));
  // Here the addresses count, not the texts: a routine taking PChar* can replace what a slot
  // holds.
  for (int I = 0; I < 4; ++I) EXPECT_EQ(SeenSlot[I], &Slots[I]);
}

TEST(Dispatch, ActionNumbersFindTheirRowsAndNothingElse) {
  for (int32_t Id = xt::kFirstActionId; Id <= xt::kLastActionId; ++Id) {
    const xt::TActionRow* Row = xt::FindActionRow(Id);
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->Id, Id);
  }
  for (int32_t Id : {0, -1, 138, INT32_MIN, INT32_MAX})
    EXPECT_EQ(xt::FindActionRow(Id), nullptr);
  EXPECT_EQ(std::string(xt::FindActionRow(95)->Name), "xtParentDir");
  EXPECT_EQ(std::string(xt::FindActionRow(128)->Name), "xtTlpActions");
}

}  // namespace
