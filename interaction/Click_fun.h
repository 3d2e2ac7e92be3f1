#pragma once
// A click button: a small scene button that shrinks while pressed and acts on release. What it
// does is chosen by its node name ("zoom_close", "sound", "ipanel_up", ...) or, for the keys
// of a number lock, by its parent. All click buttons share one press gate, so only one of them
// is in use at a time: from an accepted press until 0.2 s after the release acted.

#include <string_view>

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/math.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;
class Node;
class Scene;

/// The maker's web site, opened by the "Web_logo" button; it lies on kMakerWebHost.
inline constexpr std::string_view kMakerWebSite = "https://games.corvina.example/";

/// What a number lock (puzzles/NumberLock.h) offers the click buttons on its keys. A key is a
/// child of the node that carries the lock; the lock is recognised by its class name
/// "NumberLock", and takes the press through this interface.
class NumberLockKeys {
 public:
  virtual ~NumberLockKeys() = default;
  /// One press on the key `clk_node`, released with the input gate open.
  virtual void click_fun(Node& clk_node) = 0;
};

class Click_fun : public Behaviour {
  CORVINA_BEHAVIOUR(Click_fun);

 public:
  /// Press gate shared by every click button: 0 free, 1 a press was accepted and its release
  /// is awaited or its action is still running.
  static inline int clk_enable = 0;

  void wake() override;
  /// A "sound" button shows the sound switch as it is now each time it comes into sight.
  void on_enable() override;
  /// Accepts the press when both gates are open, and shrinks the button to 90 %.
  void on_pointer_down() override;
  /// Runs the button's action, then saves; input opens again 0.2 s later.
  void on_pointer_up() override;

  /// A press and a release on the button in one go, for a key that stands for it (Escape for
  /// "zoom_close"); the gates apply as they do to a tap.
  void press_and_release();

  /// Frees the press gate; scheduled 0.2 s after an accepted release.
  void clk_enab_fun();

  /// Shows the sound switch on every "sound" button of the scene: its child "off" is on
  /// exactly while the sound is off. For whatever else switches the sound (the pause menu).
  static void show_sound_switch(Scene& scene);

  /// The button's scale at the latest accepted press, which every release restores.
  static Vec3 pressed_scale() { return temp_scale; }
  /// Puts the class-wide state back as in a fresh process.
  static void reset_class_state();

 private:
  Behaviour* parent_lock() const;
  void run_action();
  void close_view();
  void open_address(std::string_view address);
  void offer_walkthrough();
  void switch_sound();

  static inline Vec3 temp_scale{0, 0, 0};
  static inline BehaviourRef<corvina::Global> Global;
};

}  // namespace corvina
