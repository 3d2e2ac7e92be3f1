#pragma once
// The six-place sliding puzzle on a puzzle panel: five pieces and a gap piece ("b1" ... "b6",
// the gap being "b6") on six places joined by a fixed neighbour table. A tap on a piece next to
// the gap slides it into the gap while the gap takes its old place; any other tap, the gap's
// own included, is refused with a shake. Place k is where piece "b<k>" starts; the puzzle is
// solved when every piece, the gap included, stands on its target place (`ans_arr`). Success
// needs the view's clue, and uses up item 4.

#include <array>
#include <vector>

#include "engine/type_builder.h"
#include "puzzles/ray_pick_puzzle.h"

namespace corvina {

class empty1 : public RayPickPuzzle<empty1> {
  CORVINA_BEHAVIOUR(empty1);

 public:
  /// Entry k: the places next to place k, in the order the table gives them; entry 0 is none.
  static inline const std::array<std::vector<int>, 7> main_arr = {{
      {},
      {2, 3, 6},
      {1, 3},
      {2, 4, 6, 5, 1},
      {3, 5},
      {3, 4, 6},
      {3, 1, 5},
  }};

  /// The number of the piece that stands for the gap.
  int empty_val = 6;

  empty1();

  /// Gives every piece a record and a collider, numbers them, and takes the gap piece into
  /// `mclip2` for good.
  void wake() override;
  /// One tap: the piece slides into the gap when its place is next to the gap's, and is
  /// refused otherwise. Either way it pulses once and picking pauses (0.3 s after a slide,
  /// 0.5 s after a refusal).
  void click_fun();
  /// 0.3 s after a slide: records it, logs every piece's place and how many stand on their
  /// targets, and solves the puzzle when all six do.
  void check_fun();

 protected:
  /// The reset forgets the tapped piece only: the gap piece stays in `mclip2`.
  void clear_selection() override { mclip1 = NodeRef(); }
};

}  // namespace corvina
