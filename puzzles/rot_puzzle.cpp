#include "puzzles/rot_puzzle.h"

#include <string>

#include "core/global.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "puzzles/Property.h"
#include "puzzles/panel_steps.h"

namespace corvina {

namespace {

constexpr float kTurnSeconds = 0.2f;
constexpr float kTurnPause = 0.2f;
/// The ends of the dial's swing, where it turns back.
constexpr int kFarEnd = 135;
constexpr int kRest = 0;

}  // namespace

void rot_puzzle::describe(TypeBuilder<rot_puzzle>& type) {
  type.field("answer", &rot_puzzle::answer);
  type.field("mclip", &rot_puzzle::mclip);
  type.field("round_mc", &rot_puzzle::round_mc);
  type.method("rot_fun", &rot_puzzle::rot_fun);
  type.method("ok_fun", &rot_puzzle::ok_fun);
  type.method("move_enab_fun", &rot_puzzle::move_enab_fun);
  describe_panel(type);
}
CORVINA_DEFINE_BEHAVIOUR(rot_puzzle)

void rot_puzzle::reset_class_state() {
  rot_angle = 45;
  clock_rot = false;
  rot_clk = true;
  clk_str.clear();
  PanelPuzzle::reset_class_state();
}

void rot_puzzle::wake() {
  PanelPuzzle::wake();
  Platform& platform = scene().platform();
  if (!round_mc)
    platform.log_warning("rot_puzzle on '" + node().path() +
                         "': field 'round_mc' names no dial; its controls do nothing");
  else if (!round_mc->behaviour<Property>())
    platform.log_warning("rot_puzzle on '" + node().path() + "': the dial '" + round_mc->path() +
                         "' (field 'round_mc') has no Property to hold its value; its controls "
                         "do nothing");
}

Property* rot_puzzle::dial_record() const {
  return panel_steps::record_of(round_mc.get());
}

void rot_puzzle::rot_fun() {
  Property* record = dial_record();
  if (!rot_clk || !record) return;
  rot_clk = false;
  Node& dial = *round_mc;
  // A confirmation can open the gate while the previous turn still slides; that turn is
  // finished first, so the step starts from the angle it stored and stays on the 45 degree grid.
  if (turn_.playing()) turn_.kill(true);
  const int value = panel_steps::stepped_angle(dial, clock_rot ? rot_angle : -rot_angle);
  if (value == kFarEnd) {
    scene().platform().log("111");
    clock_rot = true;
  } else if (value == kRest) {
    scene().platform().log("000");
    clock_rot = false;
  }
  record->val = value;
  turn_ = panel_steps::turn_to(dial, value, kTurnSeconds);
  schedule("move_enab_fun", kTurnPause);
}

void rot_puzzle::ok_fun() {
  Property* record = dial_record();
  if (!record || !Global) return;
  rot_clk = false;
  clk_str += std::to_string(record->val) + ",";
  const bool continues_answer = clk_str.size() <= answer.size() && answer.starts_with(clk_str);
  if (continues_answer && panel_steps::clue_seen()) {
    if (clk_str.size() < answer.size()) {
      rot_clk = true;
      return;
    }
    // The whole answer: the turn gate stays closed for good.
    succeed({saw_another_hint, iobj_remove});
    return;
  }
  // A value that continues the answer is refused only for the clue.
  if (continues_answer) tell_clue_missing();
  clk_str.clear();
  turn_.kill();
  turn_ = panel_steps::turn_to(*round_mc, kRest, kTurnSeconds);
  record->val = kRest;
  clock_rot = false;
  schedule("move_enab_fun", kTurnPause);
}

void rot_puzzle::move_enab_fun() {
  rot_clk = true;
}

void rot_puzzle::on_disable() {
  if (mclip && !Global::inner_open) {
    // This reset opens the turn gate itself; a reopening still pending from the closed play
    // would open it again in the middle of the next opening's turn.
    end_play();
    rot_clk = true;
    clk_str.clear();
    if (Property* record = dial_record()) {
      turn_.kill();
      panel_steps::unturn(*round_mc);
      record->val = kRest;
    }
  }
  clock_rot = false;
}

}  // namespace corvina
