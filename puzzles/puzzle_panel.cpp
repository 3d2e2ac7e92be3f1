/*
 * Supplies the steps that puzzle classes share: numbered pieces, the solve sequence, pulses and
 * dials. A piece is looked up by number under the puzzle's node, and its Property holds its state:
 * val is numbered at start-up, compared with the targets in a check and numbered again by a reset.
 * A solution is stored in Global under the open view's number, which store_solution() returns so
 * that the delayed close can hand it to close_solved_view(). Dial angles are in scene space and
 * become local ones by subtracting the parents' summed turn.
 */
#include "puzzles/puzzle_panel.h"

#include <cmath>
#include <string>

#include "core/global.h"
#include "interaction/Zoom_Touch.h"
#include "interaction/used_item_flight.h"
#include "platform/node.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/tween/tweens.h"
#include "puzzles/Property.h"

namespace corvina::puzzle_panel {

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
  // fmod keeps the sign of its first argument, hence the correction below: 350 under parents
  // turned 30 gives 20, while -90 gives 270.
  const float z = std::fmod(node.local_rotation().z + parents_z(node), 360.0f);
  return z < 0 ? z + 360 : z;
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
        // A piece that has a record but no collider gets none here, unlike under add_missing.
        if (!record) {
          record = &p->add_behaviour<Property>();
          add_fitted_collider(*p);
        }
        break;
    }
    // Every case leaves record non-null. A val the scene gave is overwritten.
    record->val = i;
  }
}

void put_pieces_back(const Node& puzzle, int total, bool restore_positions) {
  for (int i = 1; i <= total; ++i) {
    Node* p = piece(puzzle, i);
    Property* record = record_of(p);
    // Covers a missing piece as well, so p is non-null below.
    if (!record) continue;
    if (restore_positions) p->set_local_position({record->position.x, record->position.y, 0});
    p->set_local_scale({record->scale.x, record->scale.y, 0});
    record->val = i;
  }
}

bool clue_seen() {
  return Global::seen_arr[Global::current_zoom];
}

bool pass_clue_gate(Behaviour& puzzle, int seen_val) {
  // seen_val only switches the gate on or off; the clue looked up is that of the open view, not
  // number seen_val.
  if (seen_val == 0 || clue_seen()) return true;
  puzzle.scene().platform().log("hint_false");
  return false;
}

int store_solution(Behaviour& puzzle, Global& global, SolveRewards rewards) {
  // Taken now because current_zoom may name another view by the time open_fun runs.
  const int solved = Global::current_zoom;
  Global::code_arr.set(solved);
  global.SaveGame();
  if (rewards.saw_another_hint != 0) Global::seen_arr.set(rewards.saw_another_hint);
  if (rewards.iobj_remove != 0) {
    // Seen going into the puzzle, as a dropped item is seen going onto its board.
    fly_used_item(global, rewards.iobj_remove, puzzle.node().world_position());
    global.iobj_remove_fun(rewards.iobj_remove);
  }
  puzzle.invoke("open_fun", kCloseDelay);
  return solved;
}

void close_solved_view(Behaviour& puzzle, Global& global, int solved_zoom) {
  Platform& platform = puzzle.scene().platform();
  // The close comes kCloseDelay after success, so a different view may be open by then, and it
  // must not be closed in place of the solved one.
  if (Global::current_zoom != solved_zoom) {
    platform.log("open_fun: view " + std::to_string(Global::current_zoom) + " opened since view " +
                 std::to_string(solved_zoom) + " was solved; left open");
    return;
  }
  global.Play_Sound("Dooropen_snd");
  if (Zoom_Touch* closer = global.Zoom_Touch.get())
    closer->hide_show_fun();
  else
    platform.log_warning("open_fun: the controller on '" + global.node().path() +
                         "' has no 'Zoom_Touch' to close view " + std::to_string(solved_zoom));
  Global::mouse_enabled = true;
  Global::zoom = false;
}

Sequence start_pulse(Node& node, float factor, float half_seconds, bool endless) {
  // The pulse returns to the scale found here, so the node should be at rest: started at 1.1 with
  // factor 1.2, it swells to 1.32 and comes back to 1.1, not to 1.
  const Vec3 s = node.local_scale();
  Sequence pulse = tween::sequence(node.scene());
  pulse.append(tween::scale(node, Vec3{s.x * factor, s.y * factor, s.z}, half_seconds))
      .append(tween::scale(node, s, half_seconds))
      .auto_kill(false);
  if (endless) pulse.loops(-1, LoopType::yoyo);
  return pulse;
}

int stepped_angle(const Node& dial, float step) {
  // Rounded before the cast, which would otherwise cut 44.99 down to 44. From 315, a step of 45
  // gives 360, returned as 0.
  const int angle = static_cast<int>(std::nearbyint(scene_z(dial) + step));
  return angle >= 360 ? 0 : angle;
}

Tween turn_to(Node& dial, int angle, float seconds) {
  // The tween takes a local angle: 90 in scene space under parents turned 30 is 60 locally.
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
    // Piece i is matched with entry i - 1, so with targets {4, 6} piece 1 counts when its val is
    // 4. Testing r keeps a missing record, read as 0, from matching a target of 0.
    if (r && target < targets.size() && v == targets[target]) ++placed;
  }
  Platform& platform = puzzle.scene().platform();
  platform.log(places);
  platform.log("cnt..." + std::to_string(placed));
  return placed;
}

void raise_above(Node& node, const Property& above) {
  // Set outright rather than added to, so repeated calls do not pile up: a sort_order of 3 gives 8
  // each time.
  if (Sprite* sprite = node.sprite()) sprite->sorting_order = above.sort_order + 5;
}

}  // namespace corvina::puzzle_panel
