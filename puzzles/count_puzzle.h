#pragma once
// The sum grid on a puzzle panel: nine numbered tiles "b1" ... "b9" on a three-by-three grid,
// any two of which the player exchanges. It is solved when the numbers in the middle row and
// the numbers in the middle column each add up to 11, the centre tile counting in both. The
// number on a tile is its Property's `pro`, given by the scene; the middle row is the tiles at
// local y = 0 and the middle column those at local x = 0, exactly, read where the tiles stand
// once an exchange has ended.
//
// A first pick selects a tile and pulses it; a pick on another tile exchanges the two over
// 0.2 s, and the sums are taken 0.3 s after the pick. Success needs the view's clue, and uses
// up item 2.

#include "engine/type_builder.h"
#include "puzzles/ray_pick_puzzle.h"

namespace corvina {

class count_puzzle : public RayPickPuzzle<count_puzzle> {
  CORVINA_BEHAVIOUR(count_puzzle);

 public:
  /// What the middle row and the middle column must each add up to.
  static constexpr int kSum = 11;

  count_puzzle();

  /// Gives a tile without a record a record and a collider, and numbers every tile's record.
  void wake() override;
  /// One pick: select and pulse a first tile, or exchange it with a second one.
  void click_fun();
  /// 0.3 s after an exchange starts: records it, adds up the middle row and column, and solves
  /// the puzzle when both are 11.
  void check_fun();
};

}  // namespace corvina
