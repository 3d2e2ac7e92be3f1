// A clue read in a close-up or an inner view is kept when the game is closed with the view still
// open: the next launch's puzzle accepts its right answer without the clue being read again.
// The scene (fixtures/clue_relaunch.json) has a close-up that shows the clue of lock 3 and an
// item, 15, whose inner view shows the clue of lock 6; each lock's own hotspot marks nothing.

#include <gtest/gtest.h>

#include <string>

#include "../../support/case_names.h"
#include "../support/headless_launches.h"
#include "engine/text_concat.h"

namespace corvina::testing {
namespace {

using test_support::CaseName;
using test_support::PrintTo;

struct ClueCase {
  const char* name;
  const char* read_clue;  // the tap that shows the clue
  const char* view;       // the view left open
  int clue;               // the clue's number, which is also its lock's view
};

const ClueCase kClues[] = {
    {"InACloseUp", "Bg1/zoom4", "zoom_container/zoom4", 3},
    {"InAnInnerView", "bar/15", "zoom_container/inner1", 6},
};

class ClueRelaunch : public ::testing::TestWithParam<ClueCase> {
 protected:
  HeadlessLaunches game{"interaction/zoom/fixtures/clue_relaunch.json"};
};

TEST_P(ClueRelaunch, TheLockAcceptsItsAnswerAfterALaunchThatLeftTheViewOpen) {
  const ClueCase& c = GetParam();
  const std::string n = std::to_string(c.clue);
  const LaunchOutcome read =
      game.launch("read", concat("frames 2\n",                    //
                                 "tap ", c.read_clue, "\n",       //
                                 "expect active ", c.view, "\n",  //
                                 "expect saved-flag seen_arr ", n, "\n", "quit\n"));
  ASSERT_EQ(read.code, 0) << read.output;
  const LaunchOutcome solved =
      game.launch("solved", concat("frames 2\n",                                //
                                   "tap Bg1/zoom", n, "\n",                     //
                                   "tap zoom_container/zoom", n, "/lock/k7\n",  //
                                   "wait 0.5\n",                                //
                                   "expect saved-flag code_arr ", n, "\n",      //
                                   "expect active Bg1/zoom", n, "/object\n", "quit\n"));
  EXPECT_EQ(solved.code, 0) << solved.output;
}

INSTANTIATE_TEST_SUITE_P(Views, ClueRelaunch, ::testing::ValuesIn(kClues), CaseName());

}  // namespace
}  // namespace corvina::testing
