#pragma once
// The swap puzzles Swap_Puzzle1 ... Swap_Puzzle4: pictures "b1" ... "b<N>" standing on numbered
// places, rearranged by exchanging two pieces at a time. Place k is where piece "b<k>" stands
// when the panel first shows, and a piece's Property::val is the place it stands on now. Two
// pieces may change places only when their places are neighbours in the member's fixed table;
// the puzzle is solved when every piece stands on its target place. The members differ only in
// their layout (Swap_Puzzle.cpp): piece count, neighbour table, targets and rewards.
//
// A pick selects a piece and pulses it; a pick on a piece next to it exchanges the two over
// 0.2 s and checks the arrangement 0.3 s after the pick. A pick on a piece that is not next to
// it is refused with "wrong_clk_snd" and a shake, and the selection is dropped.

#include <vector>

#include "puzzles/ray_pick_puzzle.h"

namespace corvina {

/// What sets one swap puzzle apart from the others.
struct SwapPuzzleLayout {
  int pieces = 0;
  /// Entry 0 is empty; entry k lists the places next to place k.
  std::vector<std::vector<int>> main_arr;
  /// Entry i - 1: the place where piece "b<i>" must stand; entries past the pieces are unused.
  std::vector<int> ans_arr;
  /// The solve sequence's clue gate and rewards.
  int seen_val = 0;
  int saw_another_hint = 0;
  int iobj_remove = 0;
};

template <class Derived>
class SwapPuzzle : public RayPickPuzzle<Derived> {
  using Base = RayPickPuzzle<Derived>;

 public:
  /// The neighbour table: entry k lists the places next to place k.
  static const std::vector<std::vector<int>>& main_arr() { return Derived::layout().main_arr; }

  SwapPuzzle() {
    const SwapPuzzleLayout& layout = Derived::layout();
    this->total_objects = layout.pieces;
    this->ans_arr = layout.ans_arr;
    this->seen_val = layout.seen_val;
    this->saw_another_hint = layout.saw_another_hint;
    this->iobj_remove = layout.iobj_remove;
  }

  /// The scene gives the pieces neither record nor collider; every piece gets both.
  void wake() override {
    Base::wake();
    panel_steps::prepare_pieces(this->node(), this->total_objects,
                                panel_steps::PieceParts::add_always);
  }

  /// One pick: selects a first piece, or exchanges it with a neighbouring second one.
  void click_fun() {
    if (!this->pick_pair()) return;
    const Property& first = *panel_steps::record_of(Base::mclip1.get());
    const Property& second = *panel_steps::record_of(Base::mclip2.get());
    if (Base::may_exchange(main_arr(), first.val, second.val)) {
      this->exchange_selected();
      return;
    }
    this->refuse_move(Base::mclip2.get());
    Base::drop_selection();
  }

  /// 0.3 s after an exchange: records it in the pieces' values and tests the arrangement.
  void check_fun() {
    if (!Base::record_exchange()) return;  // the panel was closed meanwhile
    Base::drop_selection();
    this->finish_check(panel_steps::log_places_on_target(*this, this->total_objects,
                                                         this->ans_arr) >= this->total_objects);
  }
};

class Swap_Puzzle1 : public SwapPuzzle<Swap_Puzzle1> {
  CORVINA_BEHAVIOUR(Swap_Puzzle1);

 public:
  static const SwapPuzzleLayout& layout();
};

class Swap_Puzzle2 : public SwapPuzzle<Swap_Puzzle2> {
  CORVINA_BEHAVIOUR(Swap_Puzzle2);

 public:
  static const SwapPuzzleLayout& layout();
};

class Swap_Puzzle3 : public SwapPuzzle<Swap_Puzzle3> {
  CORVINA_BEHAVIOUR(Swap_Puzzle3);

 public:
  static const SwapPuzzleLayout& layout();
};

class Swap_Puzzle4 : public SwapPuzzle<Swap_Puzzle4> {
  CORVINA_BEHAVIOUR(Swap_Puzzle4);

 public:
  static const SwapPuzzleLayout& layout();
};

}  // namespace corvina
