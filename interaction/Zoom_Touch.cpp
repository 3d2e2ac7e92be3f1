#include "interaction/Zoom_Touch.h"

#include "core/Custom_Script.h"
#include "core/global.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "interaction/close_up.h"
#include "interaction/scene_lookup.h"

namespace corvina {

void Zoom_Touch::describe(TypeBuilder<Zoom_Touch>& type) {
  type.flag_field("zoom_num", &Zoom_Touch::zoom_num);
  type.flag_field("seen_var", &Zoom_Touch::seen_var);
  type.flag_field("solve_zoom_var", &Zoom_Touch::solve_zoom_var);
  type.field("seen_var_activate", &Zoom_Touch::seen_var_activate);
  type.field("hide_arr", &Zoom_Touch::hide_arr);
  type.field("show_arr", &Zoom_Touch::show_arr);
  type.method("hide_show_fun", &Zoom_Touch::hide_show_fun);
}
CORVINA_DEFINE_BEHAVIOUR(Zoom_Touch)

void Zoom_Touch::reset_class_state() {
  zoombg_scaleX = 0;
  Global = BehaviourRef<corvina::Global>();
}

void Zoom_Touch::wake() {
  Global = BehaviourRef<corvina::Global>(corvina::Global::find(node()));
}

void Zoom_Touch::start() {
  if (zoom_num == 0) zoom_num = name_number(node().name(), 4);
  if (seen_var == 0) seen_var = zoom_num;
  if (Global::code_arr[zoom_num]) {
    switch_child(node(), "panel", false);
    switch_child(node(), "object", true);
    if (BoxCollider2D* c = node().collider()) c->enabled = false;
    switch_all(hide_arr, false);
    switch_all(show_arr, true);
    return;
  }
  switch_child(node(), "panel", true);
  switch_child(node(), "object", false);
  ensure_collider(node());
}

void Zoom_Touch::show_cursor(int index) {
  if (!Global || !Global->Custom_Script) return;
  const corvina::Custom_Script& cursors = *Global->Custom_Script;
  if (index >= static_cast<int>(cursors.cursor_arr.size())) return;
  scene().platform().set_cursor(cursors.cursor_arr[static_cast<size_t>(index)], cursors.hotSpot,
                                cursors.cursorMode);
}

void Zoom_Touch::on_pointer_enter() {
  show_cursor(1);
}

void Zoom_Touch::on_pointer_exit() {
  show_cursor(0);
}

void Zoom_Touch::on_pointer_up() {
  if (!Global) return;
  const bool opens = Global::mouse_enabled && !Global::code_arr[zoom_num] &&
                     (solve_zoom_var == 0 || !Global::code_arr[solve_zoom_var]);
  // The clue this view shows is seen from the moment it opens; marked before the release's
  // save, it is kept even when the game is closed with the view still open.
  if (opens && seen_var_activate) Global::seen_arr.set(seen_var);
  Global->SaveGame();
  if (!opens) return;
  show_cursor(0);
  open_close_up(*Global, zoom_num, [this](Node& backdrop) { scale_backdrop(backdrop); });
}

void Zoom_Touch::scale_backdrop(Node& backdrop) {
  const float k = Global::ss_scale;
  if (scene().platform().kind() == PlatformKind::android) {
    // Undoes the horizontal stretch of the Android canvas fit, measured once per run.
    if (zoombg_scaleX == 0)
      zoombg_scaleX = backdrop.local_scale().x * (100 / (Global::screen_fit * 100));
    backdrop.set_local_scale({zoombg_scaleX * k, 100 * k, 100 * k});
  } else {
    backdrop.set_local_scale({100 * k, 100 * k, 100 * k});
  }
}

void Zoom_Touch::hide_show_fun() {
  if (!Global) Global = BehaviourRef<corvina::Global>(corvina::Global::find(node()));
  if (!Global) return;
  const int n = Global::current_zoom;
  const int b = Global::current_bg;
  close_close_up(*Global);
  Node* room = canvas_of(*Global).find_numbered("Bg", b);
  if (Node* hotspot = room ? room->find_numbered("zoom", n) : nullptr) {
    Global->open_eff_fun(*hotspot);
    switch_child(*hotspot, "object", true);
    switch_child(*hotspot, "panel", false);
    if (BoxCollider2D* c = hotspot->collider()) c->enabled = false;
  }
  switch_all(show_arr, true);
  switch_all(hide_arr, false);
}

}  // namespace corvina
