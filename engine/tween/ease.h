#pragma once
// Easing curves: how a tween's progress through one pass maps to the share of the change it
// has applied. Every curve starts at 0 and ends at 1; the back curves overshoot in between.

namespace corvina {

enum class Ease {
  linear,
  in_quad,
  out_quad,  // The default of every tween.
  in_out_quad,
  in_cubic,
  out_cubic,
  in_out_cubic,
  in_sine,
  out_sine,
  in_out_sine,
  in_back,
  out_back,
  in_out_back,
};

/// The eased share of the change at fraction t of a pass. t is clamped to [0, 1]; the result is
/// exactly 0 at t = 0 and exactly 1 at t = 1, and the back curves leave [0, 1] in between.
float apply_ease(Ease ease, float t);

}  // namespace corvina
