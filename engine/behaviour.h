#pragma once
// The base of every game behaviour and the hooks the scene calls on it.
//
// Lifecycle, as the scene runs it (see docs/lifecycle.md for the full order):
//   wake       once, when the behaviour first becomes active in the hierarchy (at once when it is
//              created on an active node, otherwise deferred to its first activation);
//   on_enable  each time it becomes active in the hierarchy, at once, right after wake;
//   start      once, at the beginning of the frame-step phase of the first frame in which it is
//              active, never inside the call that activated it;
//   frame_step every frame while active, after start;
//   on_disable each time it stops being active in the hierarchy, at once;
//   on_destroy when its node is destroyed, at the end of the frame.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/lifetime.h"

namespace corvina {

class Node;
class Scene;
struct BehaviourType;

/// Which optional hooks a behaviour class overrides; the scene only visits a behaviour for the
/// hooks it has, so that a frame costs in proportion to what runs.
enum Hook : uint32_t {
  kHookFrameStep = 1u << 0,
  kHookPointer = 1u << 1,
  kHookOverlap = 1u << 2,
};

class Behaviour {
 public:
  virtual ~Behaviour() = default;

  Node& node() const { return *node_; }
  Scene& scene() const;
  const BehaviourType& type() const { return *type_; }
  bool destroyed() const { return !life_->alive; }
  const LifetimeToken& lifetime() const { return life_; }

  /// Schedules this behaviour's method `method` (named in its type's method table) to run once
  /// after `delay` seconds. It runs even if the node has been switched off meanwhile, and is
  /// dropped when the behaviour is destroyed. Throws std::invalid_argument for an unknown name.
  void invoke(std::string_view method, float delay);
  /// The same, first after `delay`, then every `interval` seconds.
  void invoke_repeating(std::string_view method, float delay, float interval);
  /// Drops every pending delayed call of this behaviour with that method name.
  void cancel_invoke(std::string_view method);
  /// Runs `poll` once a frame on the game thread until it returns true; dropped with the
  /// behaviour. Used for background requests that complete later.
  void start_routine(std::function<bool()> poll);

  // Hooks, called by the scene only.
  virtual void wake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void frame_step() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_pointer_down() {}
  virtual void on_pointer_drag() {}
  virtual void on_pointer_up() {}
  virtual void on_pointer_enter() {}
  virtual void on_pointer_exit() {}
  virtual void on_trigger_enter(Node& /*other*/) {}
  virtual void on_trigger_exit(Node& /*other*/) {}

 protected:
  Behaviour() = default;
  // A copy takes the designer-set fields of the derived class; the run-time bookkeeping below is
  // fresh, as for a new behaviour.
  Behaviour(const Behaviour&) : Behaviour() {}
  Behaviour& operator=(const Behaviour&) = delete;

 private:
  friend class Scene;
  friend class Node;

  Node* node_ = nullptr;
  const BehaviourType* type_ = nullptr;
  LifetimeToken life_ = std::make_shared<Lifetime>();
  uint32_t hooks_ = 0;
  bool woken_ = false;
  bool enabled_ = false;  // on_enable was the latest of on_enable / on_disable
  bool started_ = false;
  bool start_queued_ = false;
  int enabled_slot_ = -1;   // index in the scene's list of enabled behaviours
  int stepping_slot_ = -1;  // index in the scene's list of frame-stepped behaviours
};

/// The hooks that class T overrides, found at compile time from the type of &T::hook: an
/// inherited hook has the base class in its member-pointer type.
template <class T>
constexpr uint32_t hooks_of() {
  uint32_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::frame_step), void (Behaviour::*)()>)
    hooks |= kHookFrameStep;
  if constexpr (!std::is_same_v<decltype(&T::on_pointer_down), void (Behaviour::*)()> ||
                !std::is_same_v<decltype(&T::on_pointer_drag), void (Behaviour::*)()> ||
                !std::is_same_v<decltype(&T::on_pointer_up), void (Behaviour::*)()> ||
                !std::is_same_v<decltype(&T::on_pointer_enter), void (Behaviour::*)()> ||
                !std::is_same_v<decltype(&T::on_pointer_exit), void (Behaviour::*)()>)
    hooks |= kHookPointer;
  if constexpr (!std::is_same_v<decltype(&T::on_trigger_enter), void (Behaviour::*)(Node&)> ||
                !std::is_same_v<decltype(&T::on_trigger_exit), void (Behaviour::*)(Node&)>)
    hooks |= kHookOverlap;
  return hooks;
}

/// A typed reference to a behaviour that reads as empty once the behaviour is destroyed.
template <class T>
class BehaviourRef {
 public:
  BehaviourRef() = default;
  explicit BehaviourRef(T* b) : ptr_(b), life_(b ? b->lifetime() : nullptr) {}
  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  T* ptr_ = nullptr;
  LifetimeToken life_;
};

}  // namespace corvina
