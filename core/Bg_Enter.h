#pragma once
// On every room node "Bg<n>": points the two inventory arrows at this room's neighbours each
// time the room is switched on, marks the room's clues as seen the first time it is shown, and
// asks for a fresh screen capture every frame while it shows.

#include "core/seen_list.h"
#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;

class Bg_Enter : public Behaviour {
  CORVINA_BEHAVIOUR(Bg_Enter);

 public:
  /// Rooms the left and right arrows lead to from here; 0 hides that arrow.
  int left_bg_num = 0;
  int right_bg_num = 0;
  /// Angles about z given to the arrows in this room.
  int left_bg_rot = 180;
  int right_bg_rot = 0;
  /// seen_arr numbers marked the first time the room shows, comma-separated ("2, 5").
  SeenList seen_true;

  void on_enable() override;
  void start() override;
  void frame_step() override;

 private:
  static inline NodeRef left_arw;
  static inline NodeRef right_arw;
  static inline corvina::Global* Global = nullptr;
};

}  // namespace corvina
