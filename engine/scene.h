#pragma once
// The scene: the node tree and everything that runs on it. It owns the lifecycle, the frame
// clock, delayed calls, tweens, routines, pointer routing, trigger overlaps and deferred
// destruction. docs/lifecycle.md describes the order of one frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera.h"
#include "engine/delayed_calls.h"
#include "engine/input.h"
#include "engine/node.h"

namespace corvina {

class Platform;
class TweenManager;
class PointerRouter;
class OverlapTracker;

class Scene {
 public:
  explicit Scene(Platform& platform);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Platform& platform() const { return platform_; }
  Node& root() { return *root_; }
  Camera& camera() { return camera_; }
  Input& input() { return input_; }
  DelayedCalls& delayed_calls() { return delayed_calls_; }
  TweenManager& tweens() { return *tweens_; }

  /// Seconds since the scene began, and the length of the present frame.
  double time() const { return time_; }
  float delta_time() const { return delta_; }
  uint64_t frame_count() const { return frame_; }
  bool running() const { return running_; }

  static constexpr size_t kLastChild = static_cast<size_t>(-1);
  /// A new node, the child of parent at `index` (the last child by default), or the root when
  /// the scene has none yet.
  Node& create_node(std::string name, Node* parent, size_t index = kLastChild);
  /// A copy of original's subtree with its parts and behaviours, as the last child of parent.
  /// References inside the subtree point at the copies. Its active behaviours wake and are
  /// enabled before this returns.
  Node& instantiate(const Node& original, Node& parent);
  /// Destroys the node and its subtree at the end of the present frame; until then it stays in
  /// the tree. Its behaviours' delayed calls and routines and its tweens are dropped.
  void destroy(Node& node);

  /// Runs the first activation of the loaded tree: wake and on_enable for every behaviour that
  /// is active in the hierarchy, parents before children.
  void begin();
  /// One frame of dt seconds.
  void step(float dt);

  /// Work done once, when the second frame begins, before anything else of it: by then the
  /// first frame is on screen. The loader builds there what the first frame does not need.
  /// Whatever the work throws leaves that step.
  void after_first_frame(std::function<void()> work) { after_first_frame_ = std::move(work); }
  /// Runs that work at once, if it has not run yet: for whoever needs what it builds sooner.
  void run_after_first_frame_now() {
    if (after_first_frame_) std::exchange(after_first_frame_, nullptr)();
  }

  /// While the scene is running, builds nodes into the tree without activating them: nodes and
  /// behaviours added by `build` get no hooks until it returns, and then each node in the list
  /// it returns is brought to its state as if it had just been switched on, in that order.
  /// So a whole subtree is made, its fields set, and only then woken.
  void build_then_activate(const std::function<std::vector<Node*>()>& build);
  /// The topmost enabled collider that contains the world point, or null (a ray with zero
  /// direction). Topmost: higher sprite sorting order first, then later in drawing order.
  BoxCollider2D* collider_at(Vec2 world) const;
  /// Whether the collider, with its node's world transform, contains the point.
  static bool contains(const BoxCollider2D& collider, Vec2 world);
  /// True when a is drawn after b: sorting order first, then tree order.
  static bool drawn_above(const Node& a, const Node& b);
  const std::vector<BoxCollider2D*>& active_colliders() const { return colliders_; }
  /// The active colliders whose node has a behaviour that listens for overlaps, switched on
  /// or not: kept as they come and go, so that a frame learns in proportion to them, not to
  /// all colliders, whether anyone listens.
  const std::vector<BoxCollider2D*>& listening_colliders() const { return listening_; }

  /// The first enabled behaviour of type T in the scene, or null.
  template <class T>
  T* find_active() const {
    for (Behaviour* b : enabled_)
      if (b)
        if (auto* t = dynamic_cast<T*>(b)) return t;
    return nullptr;
  }
  int enabled_behaviour_count() const;
  int stepping_behaviour_count() const;

  // Called by Node.
  void on_active_changed(Node& node);
  void register_collider(BoxCollider2D& c);
  void unregister_collider(BoxCollider2D& c);
  void on_behaviour_added(Behaviour& b);

  // Called by Behaviour.
  void add_routine(Behaviour& owner, std::function<bool()> poll);

 private:
  struct Routine {
    LifetimeToken owner_life;
    std::function<bool()> poll;
  };

  void refresh_subtree(Node& top, std::vector<Behaviour*>& changed);
  void apply_state(Behaviour& b);
  void run_pending_starts();
  void run_frame_steps();
  void run_routines();
  void commit_destroys();
  void destroy_now(Node& node);
  void set_enabled_slot(Behaviour& b, bool enabled);
  void set_listening(BoxCollider2D& c, bool listening);
  void set_stepping_slot(Behaviour& b, bool stepping);
  static void compact(std::vector<Behaviour*>& list, int Behaviour::*slot);
  std::unique_ptr<Node> clone_subtree(const Node& original, Node* parent,
                                      std::vector<std::pair<const Node*, Node*>>& map);

  Platform& platform_;
  std::unique_ptr<Node> root_;
  Camera camera_;
  Input input_;
  DelayedCalls delayed_calls_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<PointerRouter> pointer_;
  std::unique_ptr<OverlapTracker> overlaps_;
  std::vector<Behaviour*> enabled_;
  std::vector<Behaviour*> stepping_;
  std::vector<Behaviour*> pending_start_;
  std::vector<Routine> routines_;
  std::vector<BoxCollider2D*> colliders_;
  std::vector<BoxCollider2D*> listening_;
  std::vector<Node*> destroy_queue_;
  uint64_t next_collider_id_ = 1;
  double time_ = 0;
  float delta_ = 0;
  uint64_t frame_ = 0;
  bool running_ = false;
  bool holding_activation_ = false;  // inside build_then_activate
  std::function<void()> after_first_frame_;
};

}  // namespace corvina
