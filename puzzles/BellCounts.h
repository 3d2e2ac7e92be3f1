#pragma once
// Shows what the counting lock's bells only sounded: on the node of a NumberLock that counts
// presses (the workshop's bells), each button "c<n>" shows in its text child "count" how often
// it has rung since the view opened, and swings a little from side to side each time it rings. The
// lock keeps the counts; this only reads them, so closing the view clears the numbers as it clears
// the counts.

#include <array>

#include "engine/behaviour.h"
#include "engine/type_builder.h"
#include "puzzles/NumberLock.h"

namespace corvina {

class BellCounts : public Behaviour {
  CORVINA_BEHAVIOUR(BellCounts);

 public:
  /// The swing: seconds, and its widest sideways reach in design pixels.
  static constexpr float kSwingSeconds = 0.5f;
  static constexpr float kSwingReach = 7.0f;

  void on_enable() override;
  void frame_step() override;
  /// The count a button shows now (0 where it shows none).
  int shown(int n) const;
  bool swinging(int n) const;

 private:
  void show(Node& button, int n, int count);

  std::array<int, NumberLock::kMaxChildren> shown_{};
  std::array<float, NumberLock::kMaxChildren> swing_left_{};
  std::array<Vec3, NumberLock::kMaxChildren> rest_{};
};

}  // namespace corvina
