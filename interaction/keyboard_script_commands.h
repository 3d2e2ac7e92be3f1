#pragma once
// The keyboard focus's headless script commands (interaction/KeyboardFocus.h):
//
//   key next | key previous   Tab or Shift+Tab goes down for one frame
//   key left | key right      the left or right arrow key, one frame
//   key item N                the number key N (1 to 9), one frame
//   tab-to PATH               presses Tab, a frame each, until PATH has the focus; fails once
//                             Tab has gone round everything it moves over without reaching it
//   expect focused PATH       the focus is on PATH ("none": on nothing)
//   expect picked N           the number key picked item N ("none": no item)
//   expect focus-order LIST   Tab moves over these paths (comma separated), in this order

namespace corvina {

class ScriptRunner;

/// Adds the commands above to the runner.
void add_keyboard_script_commands(ScriptRunner& runner);

}  // namespace corvina
