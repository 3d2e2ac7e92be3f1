#pragma once
// "Not like this": a tap on something locked or not usable yet, and a drop of an item where it
// does not belong, answer as the puzzles answer a refused move, with "wrong_clk_snd", and the
// thing itself wobbles a little (its "panel" child, the look, where it has one, so its collider
// stays put). Nothing else changes: no flag, no save, no input gate, no log line. A scene
// switches it off with Custom_Script's `refusal_feedback`.

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/type_builder.h"

namespace corvina {

class Global;
class Node;

/// Plays the refusal on `thing` unless the scene's Custom_Script switched it off.
void refuse_with_wobble(Global& global, Node& thing);

/// The wobble itself: a few fading sideways swings about where the node rested when the first
/// one began; a refusal during a wobble starts it again from that same rest, so taps never make
/// it drift. Added to the node at run time; it removes nothing and stays idle afterwards.
class Wobble : public Behaviour {
  CORVINA_BEHAVIOUR(Wobble);

 public:
  static constexpr float kSeconds = 0.3f;
  /// Half the swing, in the node's local units (design pixels for a room's things).
  static constexpr float kAmplitude = 4.0f;

  void restart();
  void frame_step() override;
  bool wobbling() const { return left_ > 0; }
  Vec3 rest() const { return rest_; }

 private:
  Vec3 rest_;
  float left_ = 0;
};

}  // namespace corvina
