#pragma once
// Two pieces of a puzzle panel gliding onto each other's spots at once, as the count puzzle's
// exchange and the sliding puzzle's slide into the gap both do. The moves are kept so that
// closing the panel can stop them: a move left running after the reset would carry its pieces
// away from the places the reset gave them.

#include "engine/math.h"
#include "engine/tween/tween.h"

namespace corvina {

class Node;
class Property;

class PieceExchange {
 public:
  /// Seconds the two moves take.
  static constexpr float kSeconds = 0.2f;

  /// Records the local positions (x, y) of `first` in `first_spot` and of `second` in
  /// `second_spot`, then moves each onto the other's spot (local, depth 0), and draws `second`
  /// above `first_record`'s drawing order.
  void start(Node& first, Node& second, const Property& first_record, Vec2& first_spot,
             Vec2& second_spot);
  /// Stops both moves where they are.
  void stop();

 private:
  Tween first_move_;
  Tween second_move_;
};

}  // namespace corvina
