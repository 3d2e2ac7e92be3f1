#include "puzzles/NumberLock.h"

#include <algorithm>
#include <string>

#include "core/global.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "interaction/refusal_feedback.h"
#include "interaction/scene_lookup.h"
#include "puzzles/panel_steps.h"

namespace corvina {

namespace {

constexpr float kCheckDelay = 0.2f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kPulseFactor = 0.8f;
constexpr float kPulseHalfSeconds = 0.1f;

}  // namespace

void NumberLock::describe(TypeBuilder<NumberLock>& type) {
  type.field("answer", &NumberLock::answer);
  type.flag_field("saw_another_hint", &NumberLock::saw_another_hint);
  type.field("background_available", &NumberLock::background_available);
  type.flag_field("iobj_remove", &NumberLock::iobj_remove);
  type.field("rot_angle", &NumberLock::rot_angle);
  type.field("order_click", &NumberLock::order_click);
  type.field("click_count", &NumberLock::click_count);
  type.field("click_eff", &NumberLock::click_eff);
  type.method("check_fun", &NumberLock::check_fun);
  type.method("refused_off", &NumberLock::refused_off);
  describe_panel(type);
}
CORVINA_DEFINE_BEHAVIOUR(NumberLock)

int NumberLock::button_end() const {
  return std::min(node().child_count(), kMaxChildren);
}

NumberLock::Kind NumberLock::kind() const {
  if (order_click) return Kind::keypad;
  if (click_count) return Kind::counting;
  if (rot_angle != 0) return Kind::dial;
  return Kind::wheel;
}

void NumberLock::wake() {
  PanelPuzzle::wake();
  Platform& platform = scene().platform();
  if (node().child_count() > kMaxChildren)
    platform.log_warning("NumberLock on '" + node().path() + "' has " +
                         std::to_string(node().child_count()) + " children; only the first " +
                         std::to_string(kMaxChildren) + " take presses");
  for (int i = first_button(); i < button_end(); ++i) {
    Node& button = *node().child(i);
    if (!button.behaviour<Click_fun>()) button.add_behaviour<Click_fun>();
    if (!button.collider())
      platform.log_warning("NumberLock button '" + button.path() +
                           "' has no collider and cannot be pressed");
  }
  if (kind() == Kind::keypad) show_entry();
}

void NumberLock::click_fun(Node& clk_node) {
  if (!Global || Global::code_arr[Global::current_zoom]) return;
  const int index = clk_node.sibling_index();
  if (index >= kMaxChildren) return;
  Global::mouse_enabled = false;
  stop_awaiting_clue();
  Global->Play_Sound("Clk_snd");
  switch (kind()) {
    case Kind::keypad:
      press_key(clk_node);
      break;
    case Kind::counting:
      if (!count_press(clk_node)) return;
      break;
    case Kind::dial:
      turn_dial(clk_node, index);
      break;
    case Kind::wheel:
      turn_wheel(clk_node, index);
      break;
  }
  if (click_eff) panel_steps::start_pulse(clk_node, kPulseFactor, kPulseHalfSeconds, false);
  schedule("check_fun", kCheckDelay);
}

void NumberLock::press_key(Node& key) {
  // A whole code waiting for its clue gives way to a new one.
  if (val_get_arr.size() >= code_length()) {
    val_get_arr.clear();
    raise_keys();
  }
  refused_off();
  set_active_at(&key, "top", false);
  set_active_at(&key, "bot", true);
  val_get_arr.push_back(key.name().substr(key.name().empty() ? 0 : 1));
  show_entry();
}

size_t NumberLock::code_length() const {
  size_t parts = static_cast<size_t>(std::count(answer.begin(), answer.end(), ','));
  if (!answer.empty() && answer.back() != ',') ++parts;
  return parts;
}

void NumberLock::show_entry() {
  if (!Global) return;
  Node* panel = panel_steps::panel_of(*this, *Global);
  Node* display = panel ? panel->find_child(kEntryDisplay) : nullptr;
  Text* text = display ? display->text() : nullptr;
  if (!text) return;
  std::string shown;
  const size_t length = std::max(code_length(), val_get_arr.size());
  for (size_t i = 0; i < length; ++i) {
    if (i > 0) shown += ' ';
    shown += i < val_get_arr.size() ? val_get_arr[i] : "_";
  }
  text->text = shown;
}

void NumberLock::refuse_code() {
  val_get_arr.clear();
  raise_keys();
  show_entry();
  Global->Play_Sound("wrong_clk_snd");
  // The sign every wrong answer of the game shows, over the keypad, beside its own bar.
  show_refusal_sign(*Global, node(), Refusal::wrong_answer);
  if (panel_steps::switch_panel_child(*this, *Global, kEntryRefused, true)) {
    cancel_invoke("refused_off");
    schedule("refused_off", kRefusedSeconds);
  }
}

void NumberLock::refused_off() {
  if (Global) panel_steps::switch_panel_child(*this, *Global, kEntryRefused, false);
}

bool NumberLock::count_press(Node& button) {
  const int n = name_number(button.name(), 1);
  if (n < 1 || n > kMaxChildren) {
    // The count would land outside the values; the press is dropped and input opens again.
    scene().platform().log_warning("NumberLock button '" + button.path() +
                                   "' carries no number from 1 to " + std::to_string(kMaxChildren) +
                                   " after its first letter");
    Global::mouse_enabled = true;
    return false;
  }
  ++val_arr[static_cast<size_t>(n - 1)];
  return true;
}

void NumberLock::turn_dial(Node& dial, int index) {
  // Whole degrees, halves to the even neighbour; a full turn reads 0 again.
  const int angle = panel_steps::stepped_angle(dial, rot_angle);
  val_arr[static_cast<size_t>(index)] = angle;
  dial_turns_[static_cast<size_t>(index)] = panel_steps::turn_to(dial, angle, kTurnSeconds);
}

void NumberLock::turn_wheel(Node& wheel, int index) {
  int& v = val_arr[static_cast<size_t>(index)];
  if (Node* face = wheel.child(v)) face->set_active(false);
  ++v;
  if (v > wheel.child_count() - 1) v = 0;
  if (Node* face = wheel.child(v)) face->set_active(true);
}

std::string NumberLock::value_entry() const {
  std::string s;
  for (int i = first_button(); i < button_end(); ++i)
    s += std::to_string(val_arr[static_cast<size_t>(i)]) + ",";
  return s;
}

std::string NumberLock::keypad_entry() const {
  std::string s;
  for (const std::string& part : val_get_arr) s += part + ",";
  return s;
}

void NumberLock::raise_keys() {
  for (int i = first_button(); i < node().child_count(); ++i) {
    set_active_at(node().child(i), "top", true);
    set_active_at(node().child(i), "bot", false);
  }
}

void NumberLock::check_fun() {
  Platform& platform = scene().platform();
  std::string s;
  if (kind() == Kind::keypad) {
    s = keypad_entry();
    platform.log(answer.substr(0, s.size()) + "..." + s);
    // A code is judged whole: a wrong press among the first ones is no answer yet, and the
    // presses after a refusal start a code of their own.
    if (val_get_arr.size() >= code_length() && s != answer) {
      refuse_code();
      Global::mouse_enabled = true;
      return;
    }
  } else {
    s = value_entry();
  }
  platform.log(s);
  if (s == answer) {
    if (panel_steps::clue_seen()) {
      solve();
      return;
    }
    platform.log("zoom...False");
    tell_clue_missing();
    await_clue();
  }
  Global::mouse_enabled = true;
}

void NumberLock::frame_step() {
  // A right entry that waited for its clue counts once the clue is seen.
  if (clue_arrived()) solve();
}

void NumberLock::solve() {
  if (!Global) return;
  scene().platform().log("sucessss...zoom..." + std::to_string(Global::current_zoom));
  // Input is left as Click_fun leaves it: open again 0.2 s after the press.
  store_solution({saw_another_hint, iobj_remove});
}

void NumberLock::on_disable() {
  if (Global::inner_open) return;
  // A check still pending would read the entry this reset clears.
  end_play();
  val_get_arr.clear();
  switch (kind()) {
    case Kind::keypad:
      raise_keys();
      refused_off();
      show_entry();
      break;
    case Kind::dial:
      for (int i = first_button(); i < button_end(); ++i) {
        dial_turns_[static_cast<size_t>(i)].kill();
        Node& dial = *node().child(i);
        panel_steps::unturn(dial);
      }
      break;
    case Kind::wheel:
      for (int i = first_button(); i < button_end(); ++i) {
        Node& wheel = *node().child(i);
        if (Node* face = wheel.child(val_arr[static_cast<size_t>(i)])) face->set_active(false);
        if (Node* face = wheel.child(0)) face->set_active(true);
      }
      break;
    case Kind::counting:
      break;
  }
  val_arr.fill(0);
}

}  // namespace corvina
