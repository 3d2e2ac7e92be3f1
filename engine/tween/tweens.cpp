#include "engine/tween/tweens.h"

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/tween/rotation_track.h"
#include "engine/tween/shake_track.h"
#include "engine/tween/track.h"
#include "engine/tween/tween_manager.h"

namespace corvina::tween {

namespace {

using tween_internal::ValueTrack;

Tween make(Node& node, std::unique_ptr<tween_internal::Track> track, float duration) {
  return node.scene().tweens().add(std::move(track), duration, node.ref());
}

// The getters and setters hold the bare node: a tween checks that its node still lives before
// it touches its track. The material tweens also check for the sprite, which a node may lack.

Tween vector_tween(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 end,
                   float duration) {
  Node* n = &node;
  return make(node,
              std::make_unique<ValueTrack<Vec3>>(
                  [n, get](Vec3& v) {
                    v = (n->*get)();
                    return true;
                  },
                  [n, set](const Vec3& v) {
                    (n->*set)(v);
                    return true;
                  },
                  end),
              duration);
}

Tween axis_tween(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), float Vec3::*axis,
                 float end, float duration) {
  Node* n = &node;
  return make(node,
              std::make_unique<ValueTrack<float>>(
                  [n, get, axis](float& v) {
                    v = (n->*get)().*axis;
                    return true;
                  },
                  [n, get, set, axis](const float& v) {
                    Vec3 p = (n->*get)();
                    p.*axis = v;
                    (n->*set)(p);
                    return true;
                  },
                  end),
              duration);
}

}  // namespace

Tween move(Node& node, Vec3 world, float duration) {
  return vector_tween(node, &Node::world_position, &Node::set_world_position, world, duration);
}

Tween move_x(Node& node, float world_x, float duration) {
  return axis_tween(node, &Node::world_position, &Node::set_world_position, &Vec3::x, world_x,
                    duration);
}

Tween move_y(Node& node, float world_y, float duration) {
  return axis_tween(node, &Node::world_position, &Node::set_world_position, &Vec3::y, world_y,
                    duration);
}

Tween move_z(Node& node, float world_z, float duration) {
  return axis_tween(node, &Node::world_position, &Node::set_world_position, &Vec3::z, world_z,
                    duration);
}

Tween local_move(Node& node, Vec3 local, float duration) {
  return vector_tween(node, &Node::local_position, &Node::set_local_position, local, duration);
}

Tween local_move_x(Node& node, float x, float duration) {
  return axis_tween(node, &Node::local_position, &Node::set_local_position, &Vec3::x, x, duration);
}

Tween local_move_y(Node& node, float y, float duration) {
  return axis_tween(node, &Node::local_position, &Node::set_local_position, &Vec3::y, y, duration);
}

Tween local_move_z(Node& node, float z, float duration) {
  return axis_tween(node, &Node::local_position, &Node::set_local_position, &Vec3::z, z, duration);
}

Tween scale(Node& node, Vec3 to, float duration) {
  return vector_tween(node, &Node::local_scale, &Node::set_local_scale, to, duration);
}

Tween scale(Node& node, float uniform, float duration) {
  return scale(node, Vec3{uniform, uniform, uniform}, duration);
}

Tween rotate(Node& node, Vec3 euler_degrees, float duration) {
  Node* n = &node;
  return make(node,
              std::make_unique<tween_internal::RotationTrack>(
                  [n](Vec3& v) {
                    v = n->local_rotation();
                    return true;
                  },
                  [n](const Vec3& v) {
                    n->set_local_rotation(v);
                    return true;
                  },
                  euler_degrees),
              duration);
}

Tween shake_position(Node& node, float duration, Vec3 strength, int vibrato, float randomness,
                     bool snapping, bool fade_out) {
  Node* n = &node;
  const tween_internal::ShakeShape shape{strength, vibrato, randomness, fade_out};
  auto offsets = tween_internal::shake_offsets(node.scene().tweens().random(), duration, shape);
  return make(node,
              std::make_unique<tween_internal::ShakeTrack>(
                  [n](Vec3& v) {
                    v = n->local_position();
                    return true;
                  },
                  [n](const Vec3& v) {
                    n->set_local_position(v);
                    return true;
                  },
                  std::move(offsets)),
              duration)
      .ease(Ease::linear)
      .snapping(snapping);
}

Tween material_float(Node& node, const std::string& property, float to, float duration) {
  Node* n = &node;
  return make(node,
              std::make_unique<ValueTrack<float>>(
                  [n, property](float& v) {
                    Sprite* s = n->sprite();
                    if (s) v = s->material.get_float(property);
                    return s != nullptr;
                  },
                  [n, property](const float& v) {
                    Sprite* s = n->sprite();
                    if (s) s->material.set_float(property, v);
                    return s != nullptr;
                  },
                  to),
              duration);
}

Tween fade(Node& node, float alpha, float duration) {
  Node* n = &node;
  return make(node,
              std::make_unique<ValueTrack<float>>(
                  [n](float& v) {
                    Sprite* s = n->sprite();
                    if (s) v = s->material.color.a;
                    return s != nullptr;
                  },
                  [n](const float& v) {
                    Sprite* s = n->sprite();
                    if (s) s->material.color.a = v;
                    return s != nullptr;
                  },
                  alpha),
              duration);
}

Sequence sequence(Scene& scene) {
  return scene.tweens().sequence();
}

}  // namespace corvina::tween
