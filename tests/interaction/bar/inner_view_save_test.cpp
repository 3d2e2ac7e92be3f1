// Opening an inner view saves only when it shows a clue not seen before: that save keeps the
// clue if the game is closed with the view open, and no other opening writes anything.

#include <gtest/gtest.h>

#include "../../support/case_names.h"
#include "bar_fixture.h"

namespace corvina::testing {
namespace {

using test_support::CaseName;
using test_support::PrintTo;

struct InnerSaveCase {
  const char* name;
  int item;
  int clue;  // the inner table's flag for the item; 0 for none
  bool seen_before;
  bool saves;
};

const InnerSaveCase kCases[] = {
    {"NewClue", 15, 6, false, true},
    {"AnotherNewClue", 18, 7, false, true},
    {"ClueSeenBefore", 15, 6, true, false},
    {"NoClue", 16, 0, false, false},
};

class InnerViewSave : public ::testing::TestWithParam<InnerSaveCase> {};

TEST_P(InnerViewSave, SavesOnlyANewlySeenClue) {
  const InnerSaveCase& c = GetParam();
  BarScene bar;
  Global::inv_arr.add(c.item);
  if (c.seen_before) Global::seen_arr.set(c.clue);
  bar.enter_room();
  bar.frames(1);
  bar.remove_save();
  bar.tap(bar.picture_of_item(c.item));
  ASSERT_TRUE(Global::inner_open);
  EXPECT_EQ(bar.save_exists(), c.saves);
  if (c.saves) {
    EXPECT_TRUE(bar.saved().seen_arr[c.clue]);
  }
}

INSTANTIATE_TEST_SUITE_P(Items, InnerViewSave, ::testing::ValuesIn(kCases), CaseName());

}  // namespace
}  // namespace corvina::testing
