#pragma once
// On each arrow and on any other node that leads to a room: a press and release changes the
// room. One state shared by all of them lets only one room change run at a time.

#include <optional>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;

class Bgmove : public Behaviour {
  CORVINA_BEHAVIOUR(Bgmove);

 public:
  void start() override;
  void on_pointer_down() override;
  void on_pointer_up() override;

  /// Lets the next press in; scheduled 0.1 s after a room change.
  void clk_enab_fun();

  /// The room a node other than the two arrows leads to: the number its name carries from the
  /// fourth character on ("go_3" leads to 3); nothing when the name carries none.
  static std::optional<int> target_from_name(std::string_view name);

  /// 0 idle, 1 pressed, 2 changing room.
  static int press_state() { return bgmove_enable; }
  /// Puts the shared press state back to idle, as in a fresh process.
  static void reset_class_state();

 private:
  bool under_number_lock() const;
  /// Ends a press without a room change: the node's scale back, the next press let in.
  void cancel_press();
  std::optional<int> target_room() const;

  static inline corvina::Global* Global = nullptr;
  static inline Vec3 temp_bgscale{0, 0, 0};
  static inline int bgmove_enable = 0;
};

}  // namespace corvina
