#pragma once
// The hint table: one step per step of the game, in the order a player meets them, in its own
// scene part (assets/scene/hints.json, docs/hints.md). The due step is the first one that is
// reachable and not yet done, so a hint never tells what is done or what cannot be done yet.

#include "engine/behaviour.h"
#include "engine/type_builder.h"
#include "screens/hint_step.h"

namespace corvina {

class HintTable : public Behaviour {
  CORVINA_BEHAVIOUR(HintTable);

 public:
  HintSteps steps;

  /// The first step whose `due` holds and whose `done` does not; null when none is left.
  const HintStep* due_step() const;
};

}  // namespace corvina
