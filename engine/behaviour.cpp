/*
 * Passes a behaviour's requests for later work to its scene, which it reaches through node_; that
 * pointer starts null, so the behaviour must be on a node first.
 */
#include "engine/behaviour.h"

#include <stdexcept>
#include <string>

#include "engine/behaviour_type.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace corvina {

Scene& Behaviour::scene() const {
  return node_->scene();
}

void Behaviour::invoke(std::string_view method, float delay) {
  // An interval of 0 makes run_due drop the call after one run.
  invoke_repeating(method, delay, 0);
}

void Behaviour::invoke_repeating(std::string_view method, float delay, float interval) {
  const auto* fn = type_->method(method);
  if (!fn)
    throw std::invalid_argument("behaviour " + type_->name + " on node '" + node_->path() +
                                "' has no method '" + std::string(method) + "' to call by name");
  Scene& s = scene();
  // A negative delay counts as zero: -2 at time 5 is due at 5.
  s.delayed_calls().schedule(*this, std::string(method), *fn, s.time() + std::max(0.0f, delay),
                             interval);
}

void Behaviour::cancel_invoke(std::string_view method) {
  scene().delayed_calls().cancel(*this, method);
}

void Behaviour::start_routine(std::function<bool()> poll) {
  scene().add_routine(*this, std::move(poll));
}

}  // namespace corvina
