#pragma once
// What every puzzle on a close-up view (a puzzle panel, "zoom<n>" under the controller's
// `zoom_container`) shares: its pieces "b1" ... "b<total>", the clue gate, the solve sequence
// that stores the view's solution, and the closing of a solved view through the controller's
// `Zoom_Touch`. The puzzle classes compose these steps; ray_pick_puzzle.h adds the picking and
// the reset of the classes that take their input by a point query.
//
// A puzzle's play is never saved, only its solution: `Global::code_arr[n]` of its view.

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"

namespace corvina {

class Behaviour;
class Global;
class Node;
class Property;

/// What success does besides storing the view's solution.
struct SolveRewards {
  /// A clue marked seen (`Global::seen_arr`); 0 for none.
  int saw_another_hint = 0;
  /// An inventory item used up; 0 for none.
  int iobj_remove = 0;
};

/// The view a puzzle solved, as its close after success needs it.
struct SolvedView {
  /// The view's number: `Global::current_zoom` at success.
  int zoom = 0;
  /// The room whose hotspot opened it: `Global::current_bg` at success.
  int room = 0;
  /// Whether success closed input until the close (the lock's success leaves it open).
  bool input_closed = false;
};

namespace panel_steps {

/// Seconds from success to the closing of the view.
inline constexpr float kCloseDelay = 0.3f;
/// The panel's child shown for a while when the clue gate refuses a right answer.
inline constexpr const char* kClueMissing = "clue_missing";
inline constexpr float kClueMissingSeconds = 1.5f;
/// The panel's child shown from success until the view closes.
inline constexpr const char* kSolvedMark = "solved_mark";

/// The puzzle panel that holds `puzzle`: the close-up view under the controller's
/// `zoom_container` that the puzzle's node is, or lies in. Null when it lies in none.
Node* panel_of(Behaviour& puzzle, Global& global);
/// Switches the panel's direct child `name` on or off where the panel has one; returns whether
/// it has.
bool switch_panel_child(Behaviour& puzzle, Global& global, const char* name, bool active);
/// Plays the named sound when the scene's AudioManager has it; says nothing when it has not, for
/// sounds that a scene may leave out.
void play_if_present(Behaviour& puzzle, Global& global, std::string_view sound);

/// The piece "b<i>" among the children of the puzzle's node, or null.
Node* piece(const Node& puzzle, int i);
/// The piece's record, or null for a missing piece or one without a record.
Property* record_of(const Node* piece);

/// How a class gives its pieces what the protocol needs.
enum class PieceParts {
  /// A fresh record and a fresh collider, whatever the scene gave; a record the scene gave
  /// stays first and is the one the puzzle reads.
  add_always,
  /// A record and a collider only where the piece has none.
  add_missing,
  /// Both, fresh, only to a piece without a record (its collider then comes along).
  add_both_without_record,
};

/// Start-up of the pieces 1 to `total`: records and colliders as `parts` says (an added collider
/// is as large as the piece's sprite when the sprite states a size), and every
/// record's `val` set to its piece's number. Missing pieces are logged, naming the node.
void prepare_pieces(Node& puzzle, int total, PieceParts parts);

/// The reset of an unsolved panel: every piece back at its recorded local position (depth 0)
/// when the class moves pieces, at its recorded scale (depth scale 0), and its `val` set to its
/// number again.
void put_pieces_back(const Node& puzzle, int total, bool restore_positions);

/// Whether the clue of the open view has been seen: `Global::seen_arr[current_zoom]`.
bool clue_seen();

/// The clue gate of the solve sequence: passes when `seen_val` is 0 (the gate is off) or the
/// clue has been seen; otherwise logs "hint_false" and refuses.
bool pass_clue_gate(Behaviour& puzzle, int seen_val);

/// The common end of the solve sequence, after its success line: the view's solution
/// (`code_arr[current_zoom]`) set and saved, then the rewards (the item's removal saves again),
/// then the solved moment (the panel's "solved_mark" on and its "clue_missing" off, where it has
/// them, and "puzzle_solved_snd" where the scene has it), then `open_fun` scheduled on `puzzle`
/// after kCloseDelay. Returns the view it solved, which `close_solved_view` wants. The clue
/// reaches the file only through a later save.
SolvedView store_solution(Behaviour& puzzle, Global& global, SolveRewards rewards);

/// `open_fun`: "Dooropen_snd", then, while the solved view still shows, the view closed by
/// `hide_show_fun` of the controller's `Zoom_Touch` (which shows its hotspot solved), input
/// opened and `Global::zoom` cleared. When the player has left the view in the time before
/// (possible in the lock's short window after success: closed it, opened another close-up,
/// changed room), only the solved view's own hotspot, in the room it was solved from, takes
/// its solved look, with the `Zoom_Touch` lists; what shows now is left as it is.
void close_solved_view(Behaviour& puzzle, Global& global, const SolvedView& solved);

/// A scale pulse of `node` from its present scale s to (s.x * factor, s.y * factor, s.z) over
/// `half_seconds` and back over `half_seconds`: once, or looping back and forth without end.
/// Kept after it ends, so that a later kill or restart finds it.
Sequence start_pulse(Node& node, float factor, float half_seconds, bool endless);

/// The angle a dial reads after one step of `step` degrees from where it stands: whole degrees,
/// halves to the even neighbour, and 360 or more read as 0. No other wrapping is done, so a
/// step back from 0 reads negative.
int stepped_angle(const Node& dial, float step);
/// Turns the dial to `angle` degrees about z in scene space over `seconds`.
Tween turn_to(Node& dial, int angle, float seconds);
/// Puts the dial straight back to 0 degrees in scene space, at once.
void unturn(Node& dial);

/// The check of the classes whose pieces must stand on target places: logs `prefix` and the
/// place of every piece 1 to `total` (its `val`, 0 for a missing piece or record), each followed
/// by a comma, then "cnt..." and how many pieces stand where `targets[i - 1]` wants piece i.
/// Returns that count; a piece without a target entry, or without a record, is not counted.
int log_places_on_target(Behaviour& puzzle, int total, const std::vector<int>& targets,
                         std::string_view prefix = "");

/// Raises the drawing order of `node`'s sprite to `above.sort_order` + 5, so that a piece in
/// play draws over its neighbours, and everything drawn on the piece (its children's sprites,
/// images and texts, at any depth) by the same amount, so that a label stays on top of its
/// piece. A node without a sprite is left alone. Raising again to the same order changes
/// nothing.
void raise_above(Node& node, const Property& above);

}  // namespace panel_steps
}  // namespace corvina
