#include "interaction/scene_lookup.h"

#include <charconv>

#include "core/global.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace corvina {

int name_number(std::string_view name, size_t from) {
  if (from >= name.size()) return 0;
  const std::string_view digits = name.substr(from);
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return value;
}

void set_active_at(Node* base, std::string_view path, bool active) {
  if (!base) return;
  if (Node* n = base->find(path)) n->set_active(active);
}

Node& canvas_of(Global& global) {
  if (Node* canvas = global.Canvas.get()) return *canvas;
  return global.node();
}

Vec3 pointer_world(Scene& scene) {
  return scene.camera().screen_to_world(scene.input().pointer_screen());
}

void ensure_collider(Node& node) {
  if (node.collider()) return;
  BoxCollider2D& c = node.add_collider();
  if (const Sprite* s = node.sprite(); s && s->size.x > 0 && s->size.y > 0) c.size = s->size;
}

void set_sprite_visible_at(Node& base, std::string_view path, bool visible) {
  if (Node* n = base.find(path))
    if (Sprite* s = n->sprite()) s->visible = visible;
}

void switch_child(Node& node, const char* name, bool active) {
  if (Node* c = node.find_child(name)) c->set_active(active);
}

void switch_all(const std::vector<NodeRef>& nodes, bool active) {
  for (const NodeRef& r : nodes)
    if (Node* n = r.get()) n->set_active(active);
}

}  // namespace corvina
