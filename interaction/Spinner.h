#pragma once
// Turns its node steadily for as long as the node shows: the gears and the hand of a clock
// that runs, so that a running machine looks as it sounds. It changes nothing but the node's
// angle and needs nothing from the game.

#include "engine/behaviour.h"
#include "engine/type_builder.h"

namespace corvina {

class Spinner : public Behaviour {
  CORVINA_BEHAVIOUR(Spinner);

 public:
  /// Degrees a second; positive turns anticlockwise, as the engine counts angles.
  float degrees_per_second = 90.0f;

  void frame_step() override;
};

}  // namespace corvina
