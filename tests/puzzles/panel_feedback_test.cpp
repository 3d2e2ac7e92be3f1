// What a puzzle panel shows and plays, where the scene gives it the nodes and sounds: the
// child "clue_missing" for 1.5 s (with "clue_missing_snd") when the clue gate refuses a right
// answer, and the child "solved_mark" (with "puzzle_solved_snd") from success until the view
// closes. fixtures/panel_feedback.json has both in each of three views: 1 an exchange puzzle
// (exchange_puzzle.h), 2 a one-wheel lock, 3 a dial; fixtures/panel_plain.json is the same
// scene without the marks and the sounds. Neither marks a view's clue; the tests do.
// The feedback must change nothing else: the two scenes play to the same log, flags and file.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/global.h"
#include "engine/node.h"
#include "engine/text_concat.h"
#include "puzzle_world.h"

namespace corvina::puzzle_test {
namespace {

using puzzle_test::PrintTo;

/// A tap on a node of the view, then the time to let pass.
struct Step {
  const char* path;
  float seconds_after;
};

/// One puzzle kind and the taps of its right answer; the last tap's time brings play to just
/// after the answer is checked.
struct FeedbackCase {
  const char* name;
  int view;
  std::vector<Step> answer;
};

/// What one play left behind, to compare the scene with feedback against the plain one.
struct Outcome {
  std::vector<std::string> log;
  bool solved = false;
  bool clue_seen = false;
  bool mouse_enabled = false;
  std::optional<SaveData> saved;
  /// Frames from the answer to the view's close; nullopt when it did not close within 2 s.
  std::optional<int> frames_to_close;
};

class PanelFeedback : public ::testing::TestWithParam<FeedbackCase> {
 protected:
  PuzzleWorld w;

  std::string view() { return concat("zoom_container/zoom", std::to_string(GetParam().view)); }
  std::string mark(const char* name) { return concat(view(), "/", name); }
  void give_answer(PuzzleWorld& world) {
    for (const Step& s : GetParam().answer) {
      world.tap(concat(view(), "/", s.path));
      world.seconds(s.seconds_after);
    }
  }
  /// Plays the right answer in `scene` on a fresh world, with the view's clue seen or not,
  /// then waits up to 2 s for the view to close.
  Outcome play(PuzzleWorld& world, const char* scene, bool clue) {
    world.launch(scene);
    if (clue) Global::seen_arr.set(GetParam().view);
    world.open_view(GetParam().view);
    give_answer(world);
    Outcome o;
    for (int frame = 0; frame < 120 && !o.frames_to_close; ++frame) {
      if (!world.active(view())) o.frames_to_close = frame;
      world.frames(1);
    }
    o.log = world.platform().log_lines();
    o.solved = Global::code_arr[GetParam().view];
    o.clue_seen = Global::seen_arr[GetParam().view];
    o.mouse_enabled = Global::mouse_enabled;
    o.saved = world.saved();
    return o;
  }
  static void expect_same(const Outcome& with_feedback, const Outcome& plain) {
    EXPECT_EQ(with_feedback.log, plain.log);
    EXPECT_EQ(with_feedback.solved, plain.solved);
    EXPECT_EQ(with_feedback.clue_seen, plain.clue_seen);
    EXPECT_EQ(with_feedback.mouse_enabled, plain.mouse_enabled);
    EXPECT_TRUE(with_feedback.saved == plain.saved) << "the save files differ";
    EXPECT_EQ(with_feedback.frames_to_close, plain.frames_to_close);
  }
  static int lines_naming(const std::vector<std::string>& log, const char* text) {
    int n = 0;
    for (const std::string& line : log) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_P(PanelFeedback, SuccessShowsTheSolvedMarkUntilTheViewCloses) {
  w.launch("panel_feedback.json");
  Global::seen_arr.set(GetParam().view);
  w.open_view(GetParam().view);
  EXPECT_FALSE(w.node(mark("solved_mark")).active_self());
  give_answer(w);
  ASSERT_TRUE(Global::code_arr[GetParam().view]);
  EXPECT_EQ(w.plays("puzzle_solved_snd"), 1);
  EXPECT_FALSE(w.node(mark("clue_missing")).active_self());
  int shown_frames = 0;
  while (w.active(view()) && shown_frames < 60) {
    EXPECT_TRUE(w.active(mark("solved_mark"))) << "frame " << shown_frames << " after the answer";
    w.frames(1);
    ++shown_frames;
  }
  EXPECT_FALSE(w.active(view()));
  // Seen for the rest of the 0.3 s from success to the close.
  EXPECT_GE(shown_frames, 1);
  EXPECT_LE(shown_frames, 18);
  EXPECT_EQ(w.plays("Dooropen_snd"), 1);
}

TEST_P(PanelFeedback, SuccessWithTheMarkLogsSavesAndClosesAsWithout) {
  PuzzleWorld plain_world;
  const Outcome with_feedback = play(w, "panel_feedback.json", true);
  const Outcome plain = play(plain_world, "panel_plain.json", true);
  ASSERT_TRUE(plain.solved);
  ASSERT_TRUE(plain.frames_to_close.has_value());
  expect_same(with_feedback, plain);
  EXPECT_EQ(lines_naming(plain.log, "puzzle_solved_snd"), 0) << "a scene may leave the sound out";
}

TEST_P(PanelFeedback, ARightAnswerBeforeTheClueShowsClueMissingFor15Seconds) {
  w.launch("panel_feedback.json");
  w.open_view(GetParam().view);
  give_answer(w);
  ASSERT_FALSE(Global::code_arr[GetParam().view]);
  EXPECT_TRUE(w.active(mark("clue_missing")));
  EXPECT_EQ(w.plays("clue_missing_snd"), 1);
  EXPECT_FALSE(w.node(mark("solved_mark")).active_self());
  w.seconds(1.35f);
  EXPECT_TRUE(w.active(mark("clue_missing")));
  w.seconds(0.2f);
  EXPECT_FALSE(w.node(mark("clue_missing")).active_self());
  EXPECT_TRUE(w.active(view())) << "play goes on";
}

TEST_P(PanelFeedback, TheClueGatesRefusalLogsAndPlaysOnAsWithoutTheMark) {
  PuzzleWorld plain_world;
  const Outcome with_feedback = play(w, "panel_feedback.json", false);
  const Outcome plain = play(plain_world, "panel_plain.json", false);
  ASSERT_FALSE(plain.solved);
  expect_same(with_feedback, plain);
  EXPECT_EQ(lines_naming(plain.log, "clue_missing_snd"), 0) << "a scene may leave the sound out";
}

TEST_P(PanelFeedback, ClosingTheViewPutsClueMissingOffAndItsOldTimeEndsNothingLater) {
  w.launch("panel_feedback.json");
  w.open_view(GetParam().view);
  give_answer(w);
  ASSERT_TRUE(w.active(mark("clue_missing")));
  w.close_view();
  EXPECT_FALSE(w.node(mark("clue_missing")).active_self());
  w.open_view(GetParam().view);
  EXPECT_FALSE(w.active(mark("clue_missing")));
  give_answer(w);
  ASSERT_TRUE(w.active(mark("clue_missing")));
  // Past the end of the first refusal's 1.5 s, within the second's.
  w.seconds(1.3f);
  EXPECT_TRUE(w.active(mark("clue_missing")));
  EXPECT_EQ(w.plays("clue_missing_snd"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PanelFeedback,
    ::testing::Values(
        // Pieces 1 to 3 onto places 2, 3 and 1; the check comes 0.3 s after the last pick.
        FeedbackCase{
            "exchange_puzzle",
            1,
            {{"puzzle/b1", 0}, {"puzzle/b2", 0.35f}, {"puzzle/b2", 0}, {"puzzle/b3", 0.3f}}},
        // One press shows face 1; the check comes 0.2 s later.
        FeedbackCase{"number_lock", 2, {{"lock/w1", 0.2f}}},
        // One turn reads -45; the confirmation is checked at once.
        FeedbackCase{"dial", 3, {{"dial_puzzle/turn", 0.22f}, {"dial_puzzle/ok", 0}}}),
    CaseName());

}  // namespace
}  // namespace corvina::puzzle_test
