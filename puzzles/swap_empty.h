#pragma once
// The token puzzle with three gaps: twelve places joined by a fixed neighbour graph, nine
// movable pieces "b1" ... "b9" and three gap markers "b10" ... "b12". A tap selects a piece,
// which pulses; a tap on a gap next to the piece's place slides the piece onto it while the gap
// marker takes the piece's old place. The piece stays selected, so it can be moved on at once.
// Solved when every piece stands on its target place (and the view's clue has been seen);
// success uses up item 36.
//
// Place k is where node "b<k>" stands when the panel first shows; each node's Property `val` is
// the place it stands on now. Pieces carry `pro` 1 (set at start-up), gap markers `pro` 0.

#include <array>
#include <vector>

#include "engine/type_builder.h"
#include "puzzles/ray_pick_puzzle.h"

namespace corvina {

class swap_empty : public RayPickPuzzle<swap_empty> {
  CORVINA_BEHAVIOUR(swap_empty);

 public:
  /// Places, and the nodes that stand on them.
  static constexpr int kPlaces = 12;
  /// Nodes 1 to kPieces are pieces; the rest are gap markers.
  static constexpr int kPieces = 9;

  /// Class-wide: entry k: the places next to place k (arr1 ... arr18). Entry 0 and the entries past
  /// the twelve places are empty; no move reaches them.
  static const std::array<std::vector<int>, 19> main_arr;

  swap_empty();

  void wake() override;
  /// One pick: a piece is selected; a gap next to the selected piece takes it; a gap further
  /// away is refused with a sound and a shake, keeping the selection.
  void click_fun();
  /// 0.3 s after a move: records it and counts the placed pieces.
  void check_fun();

 private:
  void select_piece(Node& piece, Property& record);
  void move_onto(Node& gap, const Property& gap_record, const Property& record);
};

}  // namespace corvina
