/*
 * Turns a time on the playable's own line into a pass number and a fraction of that pass, and has
 * the subclass show it. seek reads the start values through begin once the delay is over, calls
 * render, then lets finish_pass_state settle the state and run the callback. complete_now goes
 * through seek unless the loops are endless, while rewind restores the captured start values
 * directly. When begin, render or render_rewind returns false, the playable is killed without its
 * callback.
 */
#include "engine/tween/playable.h"

#include <algorithm>
#include <cmath>

namespace corvina::tween_internal {

void Playable::set_delay(double seconds) {
  delay_ = seconds > 0 ? seconds : 0;
}

void Playable::set_loops(int count, LoopType type) {
  loops_ = count == 0 ? 1 : (count < 0 ? -1 : count);
  loop_type_ = type;
}

void Playable::set_target(NodeRef target) {
  target_ = std::move(target);
  has_target_ = true;
}

double Playable::span() const {
  if (endless()) return kForever;
  return delay_ + loops_ * pass_duration();
}

double Playable::elapsed() const {
  if (!started_) return 0;
  const double played = std::max(0.0, time_ - delay_);
  return endless() ? played : std::min(played, loops_ * pass_duration());
}

void Playable::seek(double t) {
  if (state_ == State::killed) return;
  if (target_lost()) {
    kill();
    return;
  }
  time_ = t;
  if (!started_) {
    if (t + kTimeEpsilon < delay_) return;
    if (!begin()) {
      kill();
      return;
    }
    started_ = true;
  }

  const double length = pass_duration();
  const double played = std::max(0.0, t - delay_);
  bool at_end = false;
  int loop = 0;
  double fraction = 0;
  if (length <= kTimeEpsilon) {
    // A pass of no length is over as soon as it is reached; only a sequence sweeping back
    // past its start shows it unplayed again.
    if (t + kTimeEpsilon >= delay_) {
      fraction = 1;
      at_end = !endless();
      loop = endless() ? 0 : loops_ - 1;
    }
  } else if (!endless() && played + kTimeEpsilon >= loops_ * length) {
    at_end = true;
    loop = loops_ - 1;
    fraction = 1;
  } else {
    // With a delay of 1, passes of 2 and three yoyo loops, t = 4.5 gives played 3.5, loop 1 and
    // fraction 0.75, so render gets 0.25. The epsilon can move a time just short of a boundary
    // into the next pass, where the fraction comes out slightly negative; hence the clamp.
    loop = static_cast<int>(std::floor((played + kTimeEpsilon) / length));
    fraction = std::clamp((played - loop * length) / length, 0.0, 1.0);
  }
  loop_ = loop;
  if (!render(loop, backward_pass(loop) ? 1 - fraction : fraction)) {
    kill();
    return;
  }
  finish_pass_state(at_end);
}

void Playable::finish_pass_state(bool at_end) {
  if (state_ == State::killed) return;
  if (!at_end) {
    state_ = State::running;
    return;
  }
  // Seeking further past the end comes here again; on_complete stays silent until a seek back or a
  // rewind has set the state to running.
  if (state_ == State::complete) return;
  state_ = State::complete;
  // Last: the callback may restart or kill this very playable.
  if (on_complete_) on_complete_();
}

void Playable::complete_now() {
  if (state_ == State::killed) return;
  if (!endless()) {
    if (!started_) {
      // Skip the delay: the end is shown at once, so the start values are read now.
      seek(delay_);
      if (state_ == State::killed) return;
    }
    seek(span());
    return;
  }
  if (target_lost()) {
    kill();
    return;
  }
  if (!started_) {
    if (!begin()) {
      kill();
      return;
    }
    started_ = true;
  }
  if (!render(loop_, backward_pass(loop_) ? 0 : 1)) {
    kill();
    return;
  }
  finish_pass_state(true);
}

void Playable::rewind() {
  if (state_ == State::killed) return;
  time_ = 0;
  loop_ = 0;
  state_ = State::running;
  if (!started_) return;
  if (target_lost() || !render_rewind()) kill();
}

void Playable::kill_targeting(const Node& node, bool complete) {
  if (!has_target_ || !(target_ == &node)) return;
  if (complete) complete_now();
  kill();
}

}  // namespace corvina::tween_internal
