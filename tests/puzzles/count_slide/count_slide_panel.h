#pragma once
// The world of the sum grid's and the sliding puzzle's tests: fixtures/count_slide.json, where
// hotspot "Bg1/zoom4" opens the sum grid (view 4, puzzle "grid") and "Bg1/zoom5" the sliding
// puzzle (view 5, puzzle "slide"). Neither view marks its clue on opening; the tests do.

#include <string>
#include <vector>

#include "../puzzle_world.h"
#include "engine/node.h"
#include "puzzles/Property.h"

namespace corvina::puzzle_test {

class CountSlidePanel : public ::testing::Test {
 protected:
  CountSlidePanel(int view, std::string puzzle)
      : view_(view), puzzle_("zoom_container/zoom" + std::to_string(view) + "/" + puzzle) {}
  void SetUp() override { launch(); }

  /// Starts the game on the fixture as a fresh process would, keeping the data folder.
  void launch();

  void open();
  void close();
  std::string hotspot() const { return "Bg1/zoom" + std::to_string(view_); }
  std::string view() const { return "zoom_container/zoom" + std::to_string(view_); }
  std::string piece(int i) const { return puzzle_ + "/b" + std::to_string(i); }
  Node& node(int i) { return w.node(piece(i)); }
  Property& record(int i) { return w.behaviour<Property>(piece(i)); }
  Vec3 position(int i) { return node(i).local_position(); }
  /// One tap on piece i; the pick is taken in the frame of the press.
  void pick(int i) { w.tap(piece(i)); }
  /// The `val` of every piece, in piece order.
  std::vector<int> values(int count);
  /// The log lines that start with "cnt...", in order.
  std::vector<std::string> counts() const;
  /// The end of a solve: "Dooropen_snd" once, the view closed onto its hotspot's solved look,
  /// input open and no close-up open.
  ::testing::AssertionResult closed_as_solved();
  /// After a relaunch with the view solved: the hotspot shows solved and does not open it.
  ::testing::AssertionResult stays_solved_after_relaunch();

  PuzzleWorld w;

 private:
  int view_;
  std::string puzzle_;
};

}  // namespace corvina::puzzle_test
