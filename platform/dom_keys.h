#pragma once
// The web page's keys: a browser names each key (KeyboardEvent.key), and the page hands that
// name to the game, which maps it here to the engine's keys, the same keys the desktop maps
// from SDL: Escape, Enter, Space (held), Tab and Shift+Tab, the four arrows, 1 to 9.

#include <string>

#include "engine/input.h"

namespace corvina {

/// What a key going down or up means to the game.
enum class DomKeyAction { none, press, hold, release };

/// The engine key for the browser's key name `key` with Shift held or not, and what to do with
/// it: press for a key that counts the frame it goes down, hold and release for Space (which
/// counts while held). `down` is false for the key coming up; only Space acts on that.
DomKeyAction dom_key(const std::string& key, bool shift, bool down, Key& out);

/// Hands a browser key to the input by dom_key; true when the game took it (the page then
/// keeps it from the browser: Tab must not leave the canvas, Space must not scroll).
bool push_dom_key(Input& input, const std::string& key, bool shift, bool down);

}  // namespace corvina
