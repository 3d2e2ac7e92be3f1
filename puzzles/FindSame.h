#pragma once
// The find-the-pairs puzzle: twelve face-down cards "b1" ... "b12", six pairs. Each card's face
// is its child "ans", hidden by a scale of 0 and shown by a scale of 1; its Property::pos is the
// pair key the scene gives it, and Property::pro is 1 once the card is matched. The player turns
// two cards; a pair stays face up, anything else turns back. When all twelve are face up the
// view's solution is stored and the view closes 0.3 s later. The puzzle has no clue gate and no
// rewards.
//
// A card turns by a flip: a quarter turn about the vertical axis to edge-on over 0.5 s, the face
// switched at that moment, and back over 0.5 s. The comparison comes 1 s after the second pick,
// when its flip has ended; after a wrong pair both cards turn back and picks are taken again
// 1.1 s after the comparison.

#include "engine/tween/tween.h"
#include "puzzles/ray_pick_puzzle.h"

namespace corvina {

class FindSame : public RayPickPuzzle<FindSame> {
  CORVINA_BEHAVIOUR(FindSame);

 public:
  /// The number of cards.
  static constexpr int kCards = 12;

  /// The flip of the second card.
  Sequence scale_Sequence2;

  FindSame();

  /// Every card gets a collider and a record where it has none, and its face hidden.
  void wake() override;
  /// One pick: turns the first card, or the second one and compares them 1 s later.
  void click_fun();
  /// Compares the two turned cards; a delayed call 1 s after the second pick.
  void cond_chk();
  /// Counts the matched cards; all of them solve the puzzle.
  void check_fun();
  /// Opens picking again after a wrong pair has turned back; a delayed call. (move_enab_fun
  /// does the same; nothing schedules it.)
  void enable_fun();

 protected:
  bool moves_pieces() const override { return false; }
  /// A card turns face down, unmatched and unturned at once.
  void reset_piece(Node& card, Property& record) override;
  /// Stops the second flip as well. (The comparison and the reopening still pending are
  /// dropped by the base's reset, with every other delayed step of play.)
  void clear_selection() override;

 private:
  /// A flip of `card` that ends with its face shown or hidden.
  Sequence flip(Node& card, bool show_face);
};

}  // namespace corvina
