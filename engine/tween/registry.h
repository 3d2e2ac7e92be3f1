#pragma once
// The step lists of a tween manager, shared with its tweens so that a handle can put a
// finished tween back on the list (restart) without outliving the manager.

#include <memory>
#include <vector>

#include "engine/tween/playable.h"

namespace corvina::tween_internal {

struct Registry {
  std::vector<std::shared_ptr<Playable>> running;   ///< Stepped by the present step.
  std::vector<std::shared_ptr<Playable>> incoming;  ///< Joins at the start of the next step.

  /// Lists p for the next step unless it is listed already or belongs to a sequence.
  void enlist(const std::shared_ptr<Playable>& p) {
    if (p->listed() || p->in_sequence()) return;
    p->set_listed(true);
    incoming.push_back(p);
  }
};

}  // namespace corvina::tween_internal
