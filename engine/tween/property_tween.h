#pragma once
// A single tween: one track driven over a pass of fixed length through an easing curve.

#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/playable.h"
#include "engine/tween/track.h"

namespace corvina::tween_internal {

class PropertyTween final : public Playable {
 public:
  /// A duration of 0 or less (or NaN) makes a tween that jumps to its end when reached.
  PropertyTween(std::unique_ptr<Track> track, double duration)
      : track_(std::move(track)), duration_(duration > 0 ? duration : 0) {}

  /// The curve of every pass; Ease::out_quad unless set.
  void set_ease(Ease ease) { ease_ = ease; }
  /// Rounds each value written to whole numbers.
  void set_snapping(bool snapping) { snapping_ = snapping; }
  /// The duration given (0 for none, negative or NaN).
  double pass_duration() const override { return duration_; }

 protected:
  bool begin() override { return track_->capture(); }
  bool render(int, double u) override {
    return track_->apply(apply_ease(ease_, static_cast<float>(u)), snapping_);
  }
  bool render_rewind() override { return track_->apply(0, snapping_); }

 private:
  std::unique_ptr<Track> track_;
  double duration_;
  Ease ease_ = Ease::out_quad;
  bool snapping_ = false;
};

}  // namespace corvina::tween_internal
