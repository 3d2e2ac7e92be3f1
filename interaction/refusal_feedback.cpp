#include "interaction/refusal_feedback.h"

#include <cmath>

#include "core/Custom_Script.h"
#include "core/global.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace corvina {

void Wobble::describe(TypeBuilder<Wobble>&) {}
CORVINA_DEFINE_BEHAVIOUR(Wobble)

void Wobble::restart() {
  if (!wobbling()) rest_ = node().local_position();
  left_ = kSeconds;
}

void Wobble::frame_step() {
  if (!wobbling()) return;
  left_ -= scene().delta_time();
  if (left_ <= 0) {
    left_ = 0;
    node().set_local_position(rest_);
    return;
  }
  // Three swings, fading out.
  constexpr float kTwoPi = 6.2831853f;
  const float t = kSeconds - left_;
  const float offset = kAmplitude * (left_ / kSeconds) * std::sin(kTwoPi * 3 * t / kSeconds);
  node().set_local_position({rest_.x + offset, rest_.y, rest_.z});
}

void refuse_with_wobble(Global& global, Node& thing) {
  if (const Custom_Script* cs = global.Custom_Script.get(); cs && !cs->refusal_feedback) return;
  global.Play_Sound("wrong_clk_snd");
  Node& look = thing.find_child("panel") ? *thing.find_child("panel") : thing;
  Wobble* wobble = look.behaviour<Wobble>();
  if (!wobble) wobble = &look.add_behaviour<Wobble>();
  wobble->restart();
}

}  // namespace corvina
