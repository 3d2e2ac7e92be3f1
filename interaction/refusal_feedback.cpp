#include "interaction/refusal_feedback.h"

#include <algorithm>
#include <cmath>

#include "core/Custom_Script.h"
#include "core/global.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "interaction/scene_lookup.h"

namespace corvina {

void Wobble::describe(TypeBuilder<Wobble>&) {}
CORVINA_DEFINE_BEHAVIOUR(Wobble)

void Wobble::restart() {
  if (!wobbling()) rest_ = node().local_position();
  left_ = kSeconds;
}

void Wobble::frame_step() {
  if (!wobbling()) return;
  left_ -= scene().delta_time();
  if (left_ <= 0) {
    left_ = 0;
    node().set_local_position(rest_);
    return;
  }
  // Three swings, fading out.
  constexpr float kTwoPi = 6.2831853f;
  const float t = kSeconds - left_;
  const float offset = kAmplitude * (left_ / kSeconds) * std::sin(kTwoPi * 3 * t / kSeconds);
  node().set_local_position({rest_.x + offset, rest_.y, rest_.z});
}

void RefusalSign::describe(TypeBuilder<RefusalSign>& type) {
  type.field("locked", &RefusalSign::locked);
  type.field("does_not_fit", &RefusalSign::does_not_fit);
  type.field("wrong_answer", &RefusalSign::wrong_answer);
}
CORVINA_DEFINE_BEHAVIOUR(RefusalSign)

void RefusalSign::start() {
  if (Sprite* s = node().sprite()) {
    color_ = s->color;
    s->visible = false;
  }
}

void RefusalSign::show(Refusal kind, Vec3 world_point) {
  Sprite* s = node().sprite();
  if (!s) return;
  kind_ = kind;
  left_ = kSeconds;
  s->texture = kind == Refusal::locked         ? locked
               : kind == Refusal::does_not_fit ? does_not_fit
                                               : wrong_answer;
  s->visible = true;
  s->color = color_;
  node().set_world_position(world_point);
  node().set_local_scale({0.6f, 0.6f, 1});
}

void RefusalSign::frame_step() {
  if (left_ <= 0) return;
  left_ -= scene().delta_time();
  Sprite* s = node().sprite();
  if (!s) return;
  if (left_ <= 0) {
    left_ = 0;
    s->visible = false;
    node().set_local_scale({1, 1, 1});
    return;
  }
  // A quick pop to full size, a pause, then a fade over the last third.
  const float t = kSeconds - left_;
  const float grow = std::min(1.0f, 0.6f + 0.4f * t / 0.1f);
  node().set_local_scale({grow, grow, 1});
  const float fade = std::min(1.0f, left_ / (kSeconds / 3));
  s->color = {color_.r, color_.g, color_.b, color_.a * fade};
}

namespace {

bool switched_off(Global& global) {
  const Custom_Script* cs = global.Custom_Script.get();
  return cs && !cs->refusal_feedback;
}

RefusalSign* sign_of(Global& global) {
  Node& canvas = canvas_of(global);
  Node* n = canvas.find("refusal_sign");
  return n ? n->behaviour<RefusalSign>() : nullptr;
}

// The world point just above the middle of the thing's top: its collider's box, or its
// sprite's where it has no collider.
Vec3 above(Node& thing) {
  Vec2 size;
  Vec2 offset;
  if (const BoxCollider2D* c = thing.collider()) {
    size = c->size;
    offset = c->offset;
  } else if (const Sprite* s = thing.sprite()) {
    size = s->size;
  }
  const Affine m = thing.world_transform();
  const Vec3 top = m.apply({offset.x, offset.y + size.y / 2, 0});
  // Design pixels to world units: the camera shows 800 of them across 8 units.
  return {top.x, top.y + RefusalSign::kAbove * 0.01f, 0};
}

}  // namespace

void refuse_at(Global& global, Vec3 world_point, Refusal kind) {
  if (switched_off(global)) return;
  global.Play_Sound("wrong_clk_snd");
  if (RefusalSign* sign = sign_of(global)) sign->show(kind, world_point);
}

void refuse(Global& global, Node& thing, Refusal kind) {
  if (switched_off(global)) return;
  global.Play_Sound("wrong_clk_snd");
  if (RefusalSign* sign = sign_of(global)) sign->show(kind, above(thing));
  Node& look = thing.find_child("panel") ? *thing.find_child("panel") : thing;
  Wobble* wobble = look.behaviour<Wobble>();
  if (!wobble) wobble = &look.add_behaviour<Wobble>();
  wobble->restart();
}

void show_refusal_sign(Global& global, Node& thing, Refusal kind) {
  if (switched_off(global)) return;
  if (RefusalSign* sign = sign_of(global)) sign->show(kind, above(thing));
}

void refuse_with_wobble(Global& global, Node& thing) {
  refuse(global, thing, Refusal::locked);
}

void Locked_thing::describe(TypeBuilder<Locked_thing>&) {}
CORVINA_DEFINE_BEHAVIOUR(Locked_thing)

void Locked_thing::wake() {
  global_ = Global::find(node());
}

void Locked_thing::on_pointer_down() {
  if (global_ && Global::mouse_enabled) refuse(*global_, node(), Refusal::locked);
}

}  // namespace corvina
