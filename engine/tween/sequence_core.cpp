/*
 * Plays parts and callbacks by sweeping from the time last shown to the new one. Parts can be
 * added until the sequence starts; begin then freezes the length and sorts them by time, which the
 * forward sweep needs to stop early. render remembers the loop and time shown, and finishes the
 * old pass before entering another. Parts are moved with seek, in times relative to their own
 * place.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>

namespace corvina::tween_internal {

bool SequenceCore::insert(double time, std::shared_ptr<Playable> part) {
  if (started() || !part || part.get() == this || part->started() || part->in_sequence())
    return false;
  // An endless part has an infinite span, which would make this pass infinitely long too.
  if (part->endless()) part->set_loops(1, LoopType::restart);
  part->set_in_sequence();
  last_start_ = std::max(0.0, time);
  parts_.push_back({last_start_, std::move(part), {}});
  return true;
}

bool SequenceCore::insert_callback(double time, std::function<void()> fn) {
  if (started() || !fn) return false;
  last_start_ = std::max(0.0, time);
  parts_.push_back({last_start_, nullptr, std::move(fn)});
  return true;
}

void SequenceCore::extend_to(double length) {
  if (started()) return;
  last_start_ = pass_duration();
  min_length_ = std::max(min_length_, length);
}

double SequenceCore::pass_duration() const {
  if (started()) return length_;
  double length = min_length_;
  for (const Part& part : parts_)
    length = std::max(length, part.time + (part.playable ? part.playable->span() : 0));
  return length;
}

void SequenceCore::kill_targeting(const Node& node, bool complete) {
  Playable::kill_targeting(node, complete);
  for (Part& part : parts_)
    if (part.playable) part.playable->kill_targeting(node, complete);
}

bool SequenceCore::begin() {
  // started() is still false during begin, so this measures the parts; afterwards pass_duration
  // returns the stored value.
  length_ = pass_duration();
  std::stable_sort(parts_.begin(), parts_.end(),
                   [](const Part& a, const Part& b) { return a.time < b.time; });
  shown_loop_ = 0;
  shown_time_ = 0;
  pass_fresh_ = true;
  return true;
}

bool SequenceCore::render(int loop, double u) {
  const double to = u * length_;
  if (loop != shown_loop_) {
    // Finish the pass shown so far, then enter the new one at its start. A step that spans
    // whole passes in between shows only the first and the last of them.
    const double reached = backward_pass(shown_loop_) ? 0 : length_;
    sweep(shown_time_, reached, pass_fresh_, true);
    // A callback killed the sequence during the sweep. Returning true is enough, as
    // finish_pass_state leaves a killed state alone.
    if (state() == State::killed) return true;
    const double start = backward_pass(loop) ? length_ : 0;
    // Restart loops go from length_ back to 0 here, resetting the parts without callbacks.
    // Neighbouring yoyo passes meet at the same time and skip this, but a step from loop 0 to loop
    // 2 needs it.
    if (start != reached) sweep(reached, start, false, false);
    shown_loop_ = loop;
    shown_time_ = start;
    // A yoyo pass begins where the last one ended, whose callbacks there have already run.
    pass_fresh_ = loop_type() == LoopType::restart;
  }
  sweep(shown_time_, to, pass_fresh_, true);
  pass_fresh_ = false;
  shown_time_ = to;
  return true;
}

bool SequenceCore::render_rewind() {
  sweep(shown_time_, 0, false, false);
  shown_loop_ = 0;
  shown_time_ = 0;
  pass_fresh_ = true;
  return true;
}

void SequenceCore::sweep(double from, double to, bool from_inclusive, bool with_callbacks) {
  const auto run = [&](Part& part) {
    part.callback();
    return state() != State::killed;
  };
  if (to >= from) {
    for (Part& part : parts_) {
      if (part.time > to + kTimeEpsilon) break;
      if (!part.playable) {
        // Moving from 1 to 2 runs a callback at 2 but not one at 1, which ran when the previous
        // step ended there. In a fresh pass from 0, a callback at 0 runs as well.
        const bool passed =
            part.time > from + kTimeEpsilon || (from_inclusive && part.time >= from - kTimeEpsilon);
        if (with_callbacks && passed && !run(part)) return;
        continue;
      }
      if (part.time + part.playable->span() < from - kTimeEpsilon) continue;  // over already
      part.playable->seek(to - part.time);
    }
    return;
  }
  for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
    Part& part = *it;
    if (part.time > from + kTimeEpsilon) continue;  // not reached in this pass
    if (!part.playable) {
      const bool passed = part.time >= to - kTimeEpsilon && part.time < from - kTimeEpsilon;
      if (with_callbacks && passed && !run(part)) return;
      continue;
    }
    if (part.time + part.playable->span() < to - kTimeEpsilon) continue;  // stays at its end
    // Negative when the part begins after `to`, which puts a started part back on its start
    // values.
    part.playable->seek(to - part.time);
  }
}

}  // namespace corvina::tween_internal
