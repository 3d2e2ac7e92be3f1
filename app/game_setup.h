#pragma once
// What every entry point (the desktop game, the headless runner, the tests) sets up the same
// way: the behaviour classes scene files may name, and the game's script commands.

#include <filesystem>

namespace corvina {

class BehaviourRegistry;
class ScriptRunner;

/// Every behaviour class of the game.
const BehaviourRegistry& game_behaviours();
/// The game's own script commands (flags, inventory, page calls) beside the engine's.
void add_game_script_commands(ScriptRunner& runner);
/// Puts every class-wide field of the game's behaviours back to its first value, as a new
/// process has it: for a process that loads one scene after another (fuzzing, soak runs).
void reset_game_state();
/// The game's own scene file.
std::filesystem::path default_scene_path();

}  // namespace corvina
