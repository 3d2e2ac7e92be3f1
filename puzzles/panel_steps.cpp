#include "puzzles/panel_steps.h"

#include <cmath>
#include <string>

#include "core/global.h"
#include "core/sound/AudioManager.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/text_concat.h"
#include "engine/tween/tweens.h"
#include "interaction/Zoom_Touch.h"
#include "interaction/scene_lookup.h"
#include "interaction/used_item_flight.h"
#include "puzzles/Property.h"

namespace corvina::panel_steps {

namespace {

/// A fresh collider as large as the node's sprite when the sprite states a size.
void add_fitted_collider(Node& n) {
  BoxCollider2D& c = n.add_collider();
  if (const Sprite* s = n.sprite(); s && s->size.x > 0 && s->size.y > 0) c.size = s->size;
}

/// The turn of `node`'s parents about z, in degrees; scenes turn nodes about z only.
float parents_z(const Node& node) {
  float z = 0;
  for (const Node* p = node.parent(); p; p = p->parent()) z += p->local_rotation().z;
  return z;
}

/// The node's turn about z in scene space, from 0 up to but not including 360, as the engine
/// reports it.
float scene_z(const Node& node) {
  const float z = std::fmod(node.local_rotation().z + parents_z(node), 360.0f);
  return z < 0 ? z + 360 : z;
}

/// Adds `rise` to the drawing order of everything drawn at `node` and below it, switched on or
/// not, so that their order among themselves and against their piece stays as the scene gave it.
void raise_drawn_parts(Node& node, int rise) {
  if (Sprite* s = node.sprite()) s->sorting_order += rise;
  if (Image* i = node.image()) i->sorting_order += rise;
  if (RawImage* r = node.raw_image()) r->sorting_order += rise;
  if (Text* t = node.text()) t->sorting_order += rise;
  for (const auto& child : node.children()) raise_drawn_parts(*child, rise);
}

/// The solved look of the hotspot that opened `solved`, in its own room: "object" on, "panel"
/// off, no more taps. The opening effect plays only where the player sees that room.
void show_hotspot_solved(Global& global, const SolvedView& solved) {
  Node* room = canvas_of(global).find_numbered("Bg", solved.room);
  Node* hotspot = room ? room->find_numbered("zoom", solved.zoom) : nullptr;
  if (!hotspot) return;
  if (!Global::zoom && Global::current_bg == solved.room) global.open_eff_fun(*hotspot);
  switch_child(*hotspot, "object", true);
  switch_child(*hotspot, "panel", false);
  if (BoxCollider2D* c = hotspot->collider()) c->enabled = false;
}

}  // namespace

Node* piece(const Node& puzzle, int i) {
  return puzzle.find_numbered("b", i);
}

Property* record_of(const Node* piece) {
  return piece ? piece->behaviour<Property>() : nullptr;
}

void prepare_pieces(Node& puzzle, int total, PieceParts parts) {
  for (int i = 1; i <= total; ++i) {
    Node* p = piece(puzzle, i);
    if (!p) {
      puzzle.scene().platform().log_warning("puzzle '" + puzzle.path() + "' has no piece 'b" +
                                            std::to_string(i) + "'");
      continue;
    }
    Property* record = p->behaviour<Property>();
    switch (parts) {
      case PieceParts::add_always:
        p->add_behaviour<Property>();
        add_fitted_collider(*p);
        // A record the scene gave comes first and stays the one the puzzle reads.
        record = p->behaviour<Property>();
        break;
      case PieceParts::add_missing:
        if (!p->collider()) add_fitted_collider(*p);
        if (!record) record = &p->add_behaviour<Property>();
        break;
      case PieceParts::add_both_without_record:
        if (!record) {
          record = &p->add_behaviour<Property>();
          add_fitted_collider(*p);
        }
        break;
    }
    record->val = i;
  }
}

void put_pieces_back(const Node& puzzle, int total, bool restore_positions) {
  for (int i = 1; i <= total; ++i) {
    Node* p = piece(puzzle, i);
    Property* record = record_of(p);
    if (!record) continue;
    if (restore_positions) p->set_local_position({record->position.x, record->position.y, 0});
    p->set_local_scale({record->scale.x, record->scale.y, 0});
    record->val = i;
  }
}

Node* panel_of(Behaviour& puzzle, Global& global) {
  const Node* container = global.zoom_container.get();
  if (!container) return nullptr;
  for (Node* n = &puzzle.node(); n; n = n->parent())
    if (n->parent() == container) return n;
  return nullptr;
}

bool switch_panel_child(Behaviour& puzzle, Global& global, const char* name, bool active) {
  Node* panel = panel_of(puzzle, global);
  Node* child = panel ? panel->find_child(name) : nullptr;
  if (!child) return false;
  child->set_active(active);
  return true;
}

void play_if_present(Behaviour& puzzle, Global& global, std::string_view sound) {
  const AudioManager* audio = puzzle.scene().find_active<AudioManager>();
  if (audio && audio->find_sound(sound)) global.Play_Sound(sound);
}

bool clue_seen() {
  return Global::seen_arr[Global::current_zoom];
}

bool pass_clue_gate(Behaviour& puzzle, int seen_val) {
  if (seen_val == 0 || clue_seen()) return true;
  puzzle.scene().platform().log("hint_false");
  return false;
}

SolvedView store_solution(Behaviour& puzzle, Global& global, SolveRewards rewards) {
  const SolvedView solved{Global::current_zoom, Global::current_bg, false};
  Global::code_arr.set(solved.zoom);
  // The reward clue is marked before the save: marked after it, a player who quits at once
  // would lose the clue for good, and with it the puzzle that needs it.
  if (rewards.saw_another_hint != 0) Global::seen_arr.set(rewards.saw_another_hint);
  global.SaveGame();
  if (rewards.iobj_remove != 0) {
    // Seen going into the puzzle, as a dropped item is seen going onto its board.
    fly_used_item(global, rewards.iobj_remove, puzzle.node().world_position());
    global.iobj_remove_fun(rewards.iobj_remove);
  }
  // The solved moment shows until the view closes; the view never opens again in this game.
  switch_panel_child(puzzle, global, kClueMissing, false);
  switch_panel_child(puzzle, global, kSolvedMark, true);
  play_if_present(puzzle, global, "puzzle_solved_snd");
  puzzle.invoke("open_fun", kCloseDelay);
  return solved;
}

void close_solved_view(Behaviour& puzzle, Global& global, const SolvedView& solved) {
  Platform& platform = puzzle.scene().platform();
  global.Play_Sound("Dooropen_snd");
  Zoom_Touch* closer = global.Zoom_Touch.get();
  const bool still_shown = Global::zoom && !Global::inner_open &&
                           Global::current_zoom == solved.zoom && Global::current_bg == solved.room;
  if (still_shown) {
    if (closer)
      closer->hide_show_fun();
    else
      platform.log_warning("open_fun: the controller on '" + global.node().path() +
                           "' has no 'Zoom_Touch' to close view " + std::to_string(solved.zoom));
    Global::mouse_enabled = true;
    Global::zoom = false;
    return;
  }
  platform.log(concat("open_fun: view ", std::to_string(solved.zoom),
                      " was left before its close; its hotspot in Bg", std::to_string(solved.room),
                      " shows solved"));
  show_hotspot_solved(global, solved);
  if (closer) {
    switch_all(closer->show_arr, true);
    switch_all(closer->hide_arr, false);
  }
  // Input stays as the player's later steps left it, unless success closed it.
  if (solved.input_closed) Global::mouse_enabled = true;
}

Sequence start_pulse(Node& node, float factor, float half_seconds, bool endless) {
  const Vec3 s = node.local_scale();
  Sequence pulse = tween::sequence(node.scene());
  pulse.append(tween::scale(node, Vec3{s.x * factor, s.y * factor, s.z}, half_seconds))
      .append(tween::scale(node, s, half_seconds))
      .auto_kill(false);
  if (endless) pulse.loops(-1, LoopType::yoyo);
  return pulse;
}

int stepped_angle(const Node& dial, float step) {
  const int angle = static_cast<int>(std::nearbyint(scene_z(dial) + step));
  return angle >= 360 ? 0 : angle;
}

Tween turn_to(Node& dial, int angle, float seconds) {
  return tween::rotate(dial, {0, 0, static_cast<float>(angle) - parents_z(dial)}, seconds);
}

void unturn(Node& dial) {
  dial.set_local_rotation({0, 0, -parents_z(dial)});
}

int log_places_on_target(Behaviour& puzzle, int total, const std::vector<int>& targets,
                         std::string_view prefix) {
  std::string places(prefix);
  int placed = 0;
  for (int i = 1; i <= total; ++i) {
    const Property* r = record_of(piece(puzzle.node(), i));
    const int v = r ? r->val : 0;
    places += std::to_string(v) + ",";
    const auto target = static_cast<size_t>(i - 1);
    if (r && target < targets.size() && v == targets[target]) ++placed;
  }
  Platform& platform = puzzle.scene().platform();
  platform.log(places);
  platform.log("cnt..." + std::to_string(placed));
  return placed;
}

void raise_above(Node& node, const Property& above) {
  Sprite* sprite = node.sprite();
  if (!sprite) return;
  const int rise = above.sort_order + 5 - sprite->sorting_order;
  sprite->sorting_order += rise;
  // What is drawn on the piece (its letter, its number) rises with it: raised alone, the piece's
  // picture would cover it.
  for (const auto& child : node.children()) raise_drawn_parts(*child, rise);
}

}  // namespace corvina::panel_steps
