#pragma once
// A sequence: tweens, callbacks and gaps placed on one time line and played as one playable.
// Moving from one time to another sweeps over the parts in between, in time order when going
// forwards and in reverse order when going backwards, so that a part skipped over within one
// step still ends on its end (or start) values and later parts win over earlier ones.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/playable.h"

namespace corvina::tween_internal {

class SequenceCore final : public Playable {
 public:
  /// Places part at `time` seconds into the pass. False (and nothing changes) when this
  /// sequence has started, or when part has started, already belongs to a sequence or is this
  /// one. An endless part plays one pass inside the sequence.
  bool insert(double time, std::shared_ptr<Playable> part);
  /// Places a callback at `time`; false when this sequence has started.
  bool insert_callback(double time, std::function<void()> fn);
  /// Lengthens the pass to at least `length` seconds (an interval at its end).
  void extend_to(double length);

  /// Where the previous insert placed its part (the time join uses).
  double last_start() const { return last_start_; }
  /// The end of the last part (or of the last interval); fixed once the sequence begins.
  double pass_duration() const override;
  /// Also kills the parts that target node; the sequence itself goes on.
  void kill_targeting(const Node& node, bool complete) override;

 protected:
  bool begin() override;
  bool render(int loop, double u) override;
  bool render_rewind() override;

 private:
  struct Part {
    double time;
    std::shared_ptr<Playable> playable;  // null for a callback
    std::function<void()> callback;
  };

  /// Shows time `to`, coming from `from`. Callbacks run for the times passed over: (from, to]
  /// forwards, with from itself at the start of a forward pass when `from_inclusive`, and
  /// [to, from) backwards. Silent sweeps run none.
  void sweep(double from, double to, bool from_inclusive, bool with_callbacks);

  std::vector<Part> parts_;
  double length_ = 0;  // fixed when the sequence begins
  double min_length_ = 0;
  double last_start_ = 0;
  int shown_loop_ = 0;
  double shown_time_ = 0;
  bool pass_fresh_ = true;  // no sweep has run in this pass yet
};

}  // namespace corvina::tween_internal
