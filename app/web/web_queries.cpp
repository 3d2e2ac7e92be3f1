// What the page's tests ask of the running game: where a headless script's command would
// aim, whether a node is showing, how long frames take, and a clock they step themselves. They
// read the game and change nothing in it, except the clock when a test asks for it.

#include <emscripten.h>

#include <string>
#include <vector>

#include "app/web/web_game.h"
#include "core/global.h"
#include "engine/node.h"
#include "interaction/box_add.h"

namespace corvina {

namespace {

Node* node_at(const std::string& path) {
  WebGame* g = web_game();
  if (!g) return nullptr;
  return path.empty() ? &g->scene->root() : g->scene->root().find(path);
}

// The bar's picture of an inventory item, where `drag item N` takes it.
Node* item_picture(int item) {
  WebGame* g = web_game();
  Global* global = g ? g->scene->root().behaviour<Global>() : nullptr;
  if (!global) return nullptr;
  const int i = Global::inv_arr.index_of(item);
  Node* boxes = global->Boxes.get();
  if (i < 0 || !boxes) return nullptr;
  const std::vector<Node*> column = box_add::slots(*boxes);
  if (i >= static_cast<int>(column.size())) return nullptr;
  return column[static_cast<size_t>(i)]->child(item);
}

// Where a script aims at a node: the centre of its collider, or of its button.
bool aim(Node* node, float* out) {
  if (!node || !node->active_in_hierarchy()) return false;
  Vec3 world;
  if (const BoxCollider2D* c = node->collider())
    world = node->world_transform().apply({c->offset.x, c->offset.y, 0});
  else if (node->button())
    world = node->world_position();
  else
    return false;
  const Vec2 at = web_game()->scene->camera().world_to_screen(world);
  out[0] = at.x;
  out[1] = at.y;
  return true;
}

}  // namespace

}  // namespace corvina

extern "C" {

/// The design pixel a script's tap at `path` aims at, into out[0], out[1]; 0 when the node is
/// missing, switched off or has nothing to aim at.
EMSCRIPTEN_KEEPALIVE int corvina_aim_node(const char* path, float* out) {
  return corvina::aim(corvina::node_at(path), out) ? 1 : 0;
}

/// The same for the bar's picture of inventory item `item`.
EMSCRIPTEN_KEEPALIVE int corvina_aim_item(int item, float* out) {
  return corvina::aim(corvina::item_picture(item), out) ? 1 : 0;
}

/// 1 when the node is active in the hierarchy, 0 when not, -1 when there is none.
EMSCRIPTEN_KEEPALIVE int corvina_node_active(const char* path) {
  corvina::Node* n = corvina::node_at(path);
  if (!n) return -1;
  return n->active_in_hierarchy() ? 1 : 0;
}

/// The text the node's text element shows ("" for a node without one or none at the path);
/// the string is the game's until the next call.
EMSCRIPTEN_KEEPALIVE const char* corvina_node_text(const char* path) {
  static std::string text;
  corvina::Node* n = corvina::node_at(path);
  text = n && n->text() ? n->text()->text : "";
  return text.c_str();
}

/// 1: the game runs only when corvina_advance asks; 0: on the page's clock.
EMSCRIPTEN_KEEPALIVE void corvina_set_manual_clock(int manual) {
  if (auto* g = corvina::web_game()) g->manual_clock = manual != 0;
}

EMSCRIPTEN_KEEPALIVE void corvina_advance(float seconds) {
  if (auto* g = corvina::web_game()) g->advance(seconds);
}

/// The seconds the game's clock has run.
EMSCRIPTEN_KEEPALIVE double corvina_clock_seconds() {
  auto* g = corvina::web_game();
  return g ? g->clock_seconds : 0;
}

/// Frames drawn so far, and the mean and longest work of a frame (step and draw) in ms.
EMSCRIPTEN_KEEPALIVE long corvina_frames_drawn() {
  auto* g = corvina::web_game();
  return g ? g->frames_drawn : 0;
}
EMSCRIPTEN_KEEPALIVE double corvina_frame_work_mean_ms() {
  auto* g = corvina::web_game();
  return g && g->work_frames ? g->work_total_ms / static_cast<double>(g->work_frames) : 0;
}
EMSCRIPTEN_KEEPALIVE double corvina_frame_work_max_ms() {
  auto* g = corvina::web_game();
  return g ? g->work_max_ms : 0;
}

}  // extern "C"
