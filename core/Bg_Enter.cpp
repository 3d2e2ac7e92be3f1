#include "core/Bg_Enter.h"

#include "core/global.h"
#include "core/screen_capture.h"
#include "engine/node.h"

namespace corvina {

void Bg_Enter::describe(TypeBuilder<Bg_Enter>& type) {
  type.field("left_bg_num", &Bg_Enter::left_bg_num);
  type.field("right_bg_num", &Bg_Enter::right_bg_num);
  type.field("left_bg_rot", &Bg_Enter::left_bg_rot);
  type.field("right_bg_rot", &Bg_Enter::right_bg_rot);
  type.field("seen_true", &Bg_Enter::seen_true);
}
CORVINA_DEFINE_BEHAVIOUR(Bg_Enter)

namespace {

void point_arrow(Node* arrow, int target, int angle) {
  if (!arrow) return;
  arrow->set_active(target != 0);
  if (target != 0) arrow->set_local_rotation({0, 0, static_cast<float>(angle)});
}

}  // namespace

void Bg_Enter::on_enable() {
  Global = Global::find(node());
  if (!Global) return;
  Node* canvas = Global->Canvas ? Global->Canvas.get() : &Global->node();
  Node* left = canvas->find("inventory/left_arw");
  Node* right = canvas->find("inventory/right_arw");
  left_arw = left ? left->ref() : NodeRef();
  right_arw = right ? right->ref() : NodeRef();
  // Undoes a press animation that a room change cut short.
  if (left) left->set_local_scale({1, 1, 1});
  if (right) right->set_local_scale({1, 1, 1});
  Global::left_bg_num = left_bg_num;
  Global::right_bg_num = right_bg_num;
  point_arrow(left, left_bg_num, left_bg_rot);
  point_arrow(right, right_bg_num, right_bg_rot);
}

void Bg_Enter::start() {
  Global = Global::find(node());
  if (!Global) return;
  for (int n : seen_true.numbers) {
    Global::seen_arr.set(n);
    Global->SaveGame();
  }
}

void Bg_Enter::frame_step() {
  if (!Global) return;
  if (ScreenCapture* capture = Global->screen_capture()) capture->Capture();
}

}  // namespace corvina
