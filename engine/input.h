#pragma once
// Keys and pointer events as the backends deliver them; the scene consumes them at the start of
// each frame.

#include <vector>

#include "engine/lifetime.h"
#include "engine/math.h"

namespace corvina {

/// back: Escape or a phone's back key. highlight: held to show what can be tapped (Space).
/// confirm: Enter, the default (or focused) button of a screen that has one. up, down: the
/// arrow keys, which move a menu's focus. next, previous: Tab and Shift+Tab, which move the
/// keyboard focus over what can be tapped. left, right: the arrow keys that walk between rooms.
/// item1 to item9: the number keys, which pick the n-th item shown in the bar.
enum class Key {
  back,
  highlight,
  confirm,
  up,
  down,
  next,
  previous,
  left,
  right,
  item1,
  item2,
  item3,
  item4,
  item5,
  item6,
  item7,
  item8,
  item9
};

/// The number key for `n` (1 to 9).
inline Key item_key(int n) {
  return static_cast<Key>(static_cast<int>(Key::item1) + n - 1);
}
/// 1 to 9 for a number key, 0 for any other key.
inline int item_key_number(Key k) {
  const int n = static_cast<int>(k) - static_cast<int>(Key::item1) + 1;
  return n >= 1 && n <= 9 ? n : 0;
}

struct PointerEvent {
  enum class Kind { press, move, release } kind;
  Vec2 screen;  ///< Pixels, origin top left.
};

class Input {
 public:
  void push_pointer(PointerEvent e) { pending_pointer_.push_back(e); }
  void push_key(Key k) { pending_keys_.push_back(k); }

  /// True during the frame in which the key went down.
  bool key_down(Key k) const {
    for (Key d : keys_this_frame_)
      if (d == k) return true;
    return false;
  }
  /// Keys that count while held (highlight): the backend reports them going down and up.
  void set_key_held(Key k, bool held) {
    for (size_t i = 0; i < held_keys_.size(); ++i)
      if (held_keys_[i] == k) {
        if (!held) held_keys_.erase(held_keys_.begin() + static_cast<long>(i));
        return;
      }
    if (held) held_keys_.push_back(k);
  }
  bool key_held(Key k) const {
    for (Key h : held_keys_)
      if (h == k) return true;
    return false;
  }
  Vec2 pointer_screen() const { return pointer_; }
  bool pointer_held() const { return held_; }
  /// True during the frame in which the primary button went down (a press arrived), for
  /// behaviours that pick by a point query in their frame step instead of a collider's hooks.
  bool pointer_went_down() const { return went_down_; }
  /// The node whose collider the latest press of this frame went to, or null: in a frame
  /// without a press, for a press on no collider, and for a press that a button took (a menu's
  /// veil, a control drawn over a view). Point-query picks take this node, so that whatever
  /// takes a press keeps it from everything beneath, as it does for the colliders' own hooks.
  Node* pressed_collider() const { return went_down_ ? pressed_collider_.get() : nullptr; }

 private:
  friend class Scene;
  friend class PointerRouter;
  std::vector<PointerEvent> pending_pointer_;
  std::vector<Key> pending_keys_;
  std::vector<Key> keys_this_frame_;
  std::vector<Key> held_keys_;
  Vec2 pointer_;
  bool held_ = false;
  bool went_down_ = false;
  NodeRef pressed_collider_;
};

}  // namespace corvina
