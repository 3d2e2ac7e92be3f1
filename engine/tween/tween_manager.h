#pragma once
// The tweens of one scene. The scene steps the manager once per frame with the frame's
// seconds; a tween made during a frame starts at the next step and reads its start values
// then (after its delay), not when it is made.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/lifetime.h"
#include "engine/math.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_random.h"

namespace corvina {

class Node;

namespace tween_internal {
class Track;
struct Registry;
}  // namespace tween_internal

class TweenManager {
 public:
  static constexpr uint32_t kDefaultSeed = 20250501;

  /// seed: for the random numbers of shakes; one seed gives the same shakes on every run.
  explicit TweenManager(uint32_t seed = kDefaultSeed);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// Advances every running tween by dt seconds, then drops the dead ones: killed, complete
  /// with auto-kill, or linked to a node that is gone (quietly: no on_complete). Tweens made
  /// during the step (in callbacks) start at the next one. Costs time in proportion to the
  /// tweens on the list.
  void step(float dt);
  /// Tweens and sequences that are running or waiting to start, not counting complete ones
  /// kept by auto_kill(false), the parts of sequences, or those whose node is gone.
  int running() const;
  /// Kills every tween linked to node, after jumping it to its end when complete is set.
  /// Tweens on node inside a sequence are killed too; the sequence goes on with the rest.
  void kill(const Node& node, bool complete = false);
  /// Kills every tween and sequence of this manager without completing them.
  void kill_all();

  /// A tween of a plain value: get is read when the tween starts, set is called every step.
  Tween to(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  Tween to(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
  /// An empty sequence, started at the next step like a tween.
  Sequence sequence();

  /// For the tween factories: a tween of track over duration seconds, linked to target when
  /// one is given (it then dies quietly with the node).
  Tween add(std::unique_ptr<tween_internal::Track> track, float duration,
            std::optional<NodeRef> target = std::nullopt);
  /// The seeded generator behind shakes.
  TweenRandom& random() { return random_; }

 private:
  std::shared_ptr<tween_internal::Registry> registry_;
  TweenRandom random_;
};

}  // namespace corvina
