#pragma once
// The record on each puzzle piece "b<k>": what the piece is worth to its puzzle and how it
// stood when it first showed, so that closing an unsolved panel can put it back.

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/type_builder.h"

namespace corvina {

class Property : public Behaviour {
  CORVINA_BEHAVIOUR(Property);

 public:
  /// The piece's present value: in puzzles that move pieces the number of the place it stands
  /// on (its own number at start-up); a dial's angle in the rotation dial.
  int val = 0;
  /// A mark of the puzzle's own: matched (pairs), the printed number (count), movable (tokens).
  int pro = 0;
  /// The pair key of the pairs puzzle: two cards match when their keys are equal.
  int pos = 0;
  /// Local scale x and y, local position x and y and the sprite's drawing order, recorded when
  /// the piece first becomes active; scene values are overwritten then.
  Vec2 scale;
  Vec2 position;
  /// Kept as the scene gives it when the piece has no sprite.
  int sort_order = 0;

  /// Records scale, position and drawing order.
  void wake() override;
};

}  // namespace corvina
