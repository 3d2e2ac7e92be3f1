/*
 * Compares the lock's counts with the ones last shown, once a frame. Any difference rewrites the
 * button's label, but only a rise starts a swing, so counts going back to zero clear quietly. The
 * arrays for count, swing time and rest position share one index, the button's number minus one.
 */
#include "puzzles/BellCounts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/node.h"
#include "engine/scene.h"
#include "interaction/scene_lookup.h"

namespace corvina {

void BellCounts::describe(TypeBuilder<BellCounts>&) {}
CORVINA_DEFINE_BEHAVIOUR(BellCounts)

void BellCounts::on_enable() {
  // A swing cut short by a closing view must not leave its bell askew.
  for (size_t i = 0; i < swing_left_.size(); ++i) {
    // rest_ is only meaningful during a swing; writing it to a bell at rest could move the button
    // to an old or unset place.
    if (swing_left_[i] <= 0) continue;
    swing_left_[i] = 0;
    for (const auto& child : node().children())
      if (name_number(child->name(), 1) == static_cast<int>(i) + 1) {
        child->set_local_position(rest_[i]);
      }
  }
}

int BellCounts::shown(int n) const {
  return n >= 1 && n <= NumberLock::kMaxChildren ? shown_[static_cast<size_t>(n - 1)] : 0;
}

bool BellCounts::swinging(int n) const {
  return n >= 1 && n <= NumberLock::kMaxChildren && swing_left_[static_cast<size_t>(n - 1)] > 0;
}

void BellCounts::show(Node& button, int n, int count) {
  const size_t i = static_cast<size_t>(n - 1);
  if (count > shown_[i]) {
    // A ring during a swing keeps the earlier rest position. Taking the current, displaced one
    // would let the bell drift with repeated presses.
    if (swing_left_[i] <= 0) rest_[i] = button.local_position();
    swing_left_[i] = kSwingSeconds;
  }
  shown_[i] = count;
  if (Node* label = button.find_child("count"); label && label->text())
    label->text()->text = count > 0 ? std::to_string(count) : "";
}

void BellCounts::frame_step() {
  const NumberLock* lock = node().behaviour<NumberLock>();
  if (!lock || lock->kind() != NumberLock::Kind::counting) return;
  const float dt = scene().delta_time();
  for (const auto& child : node().children()) {
    Node& button = *child;
    const int n = name_number(button.name(), 1);
    if (n < 1 || n > NumberLock::kMaxChildren) continue;
    const size_t i = static_cast<size_t>(n - 1);
    const int count = lock->val_arr[i];
    if (count != shown_[i]) show(button, n, count);
    if (swing_left_[i] <= 0) continue;
    // Clamping to exactly 0 makes the last reach 0 as well, so the button finishes on its rest
    // position.
    swing_left_[i] = std::max(0.0f, swing_left_[i] - dt);
    // Two swings to each side, fading out, about where it rested.
    constexpr float kTwoPi = 6.2831853f;
    const float t = kSwingSeconds - swing_left_[i];
    // At t = 0.0625 s, 0.4375 s are left: 7 * 0.875 * sin(pi / 2) puts the bell 6.125 pixels to
    // the side.
    const float reach =
        kSwingReach * (swing_left_[i] / kSwingSeconds) * std::sin(kTwoPi * 2 * t / kSwingSeconds);
    button.set_local_position({rest_[i].x + reach, rest_[i].y, rest_[i].z});
  }
}

}  // namespace corvina
