#pragma once
// A number lock on a puzzle panel: digit wheels, dials, counting buttons or a keypad, chosen by
// its settings, with the expected entry written as text. Its buttons are its children (after an
// optional background child); each gets a Click_fun, which hands the press to the lock. When the
// entry equals `answer` and the view's clue has been seen, the lock stores the view's solution
// and closes the view 0.3 s later.
//
// Kinds, in the order they are chosen:
//   keypad   (order_click)   presses in order; a button "k<text>" enters <text>; children
//                            "top" (raised, showing) and "bot" (pressed) where it has them
//   counting (click_count)   a button "c<n>" counts its presses; it must be child n - 1
//   dial     (rot_angle != 0) a press turns the button by rot_angle degrees; its value is its
//                            angle in whole degrees
//   wheel    (otherwise)     a press shows the button's next child; its value is the index of
//                            the child on show
// The entry is every value, or every pressed text, followed by a comma: "3,0,7,1,".
//
// A keypad takes a whole code before it answers: as many presses as the answer has parts. The
// panel's child "entry_display" (a text, where the scene gives one) shows the presses so far and
// a "_" for each one to come. A whole code that is wrong is refused: "wrong_clk_snd", the keys
// come up again, the display empties and the panel's child "entry_refused" shows for
// kRefusedSeconds. A whole right code waits there for its clue; a further press starts a new
// code. So the right code typed after any wrong one opens the lock.

#include <array>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/type_builder.h"
#include "interaction/Click_fun.h"
#include "puzzles/panel_puzzle.h"

namespace corvina {

class Node;

class NumberLock : public PanelPuzzle<NumberLock>, public NumberLockKeys {
  CORVINA_BEHAVIOUR(NumberLock);

 public:
  /// A lock has at most this many children; values are kept per child index.
  static constexpr int kMaxChildren = 33;
  /// The panel's children that show a keypad's entry and its refusal.
  static constexpr const char* kEntryDisplay = "entry_display";
  static constexpr const char* kEntryRefused = "entry_refused";
  /// How long "entry_refused" shows after a wrong code.
  static constexpr float kRefusedSeconds = 1.0f;

  // Set in the scene, in the game's order.

  /// The expected entry, every part followed by ",".
  std::string answer;
  /// Seen flag set on success; 0 for none.
  int saw_another_hint = 0;
  /// Child 0 is a background, not a button; the buttons start at child 1.
  bool background_available = false;
  /// Inventory item used up on success; 0 for none.
  int iobj_remove = 0;
  /// Degrees a press turns a dial; not 0 makes the buttons dials.
  float rot_angle = 0;
  /// The buttons are a keypad.
  bool order_click = false;
  /// The buttons count their presses.
  bool click_count = false;
  /// A press pulses the pressed button.
  bool click_eff = true;

  /// The value of each button: by child index (wheels, dials), by number - 1 (counting).
  std::array<int, kMaxChildren> val_arr{};
  /// The keypad entry so far, one text per press.
  std::vector<std::string> val_get_arr;

  enum class Kind { keypad, counting, dial, wheel };
  /// The kind its settings choose.
  Kind kind() const;

  /// Gives every button a Click_fun.
  void wake() override;
  /// One press on a button, released with input open (from Click_fun). Ignored once the
  /// view's solution is stored.
  void click_fun(Node& clk_node) override;
  /// Compares the entry with `answer`; a delayed call 0.2 s after each press.
  void check_fun();
  /// A right entry refused for its clue is counted once the clue has been seen, while it stands.
  void frame_step() override;
  /// Switches the keypad's "entry_refused" off again; a delayed call after a wrong code.
  void refused_off();
  /// How many presses make a whole keypad code: the parts of `answer`.
  size_t code_length() const;
  /// Closing the panel clears the entry and shows every button as at the start, unless an
  /// inner view was opened over it.
  void on_disable() override;

 private:
  int first_button() const { return background_available ? 1 : 0; }
  /// One past the last child that takes presses.
  int button_end() const;
  /// The entry of the value kinds: val_arr from the first button to the last child.
  std::string value_entry() const;
  std::string keypad_entry() const;
  void raise_keys();
  /// The keypad's entry in the panel's "entry_display", where it has one.
  void show_entry();
  /// A whole keypad code that is not the answer.
  void refuse_code();
  void press_key(Node& key);
  bool count_press(Node& button);
  void turn_dial(Node& dial, int index);
  void turn_wheel(Node& wheel, int index);
  void solve();

  /// The running turn of each dial, so that the reset can stop it.
  std::array<Tween, kMaxChildren> dial_turns_{};
};

}  // namespace corvina
