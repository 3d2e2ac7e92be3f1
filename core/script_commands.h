#pragma once
// The game core's headless script commands, beside the engine's:
//
//   expect flag ARRAY N         flag N of hit_arr, obj_arr, obj_eff_arr1, seen_arr, code_arr or
//   expect no-flag ARRAY N      door_arr is set / is clear
//   set flag ARRAY N            sets it (progress a script starts from)
//   expect inventory LIST       inv_arr is exactly LIST, for example 0,0,0,0,7
//   add item N                  appends N to inv_arr
//   save game                   runs the controller's SaveGame
//   expect save-file            the save file exists / does not
//   expect no-save-file
//   expect saved-flag ARRAY N   the save file on disk holds flag N set
//   expect saved-inventory LIST the save file on disk holds that inventory list
//   expect world FIELD VALUE    a whole-number or true/false world field (current_bg, zoom, ...)
//   set world FIELD VALUE       sets one
//   expect score LOW HIGH       LOW <= Score <= HIGH
//   play sound NAME             the controller's Play_Sound / Stop_Sound
//   stop sound NAME
//   expect sound NAME STATE     the named sound is playing / stopped
//   expect sound-plays NAME N   the named sound has been started N times
//   page vessa_call DOMAIN      the hosting page reports its domain
//   expect page-calls FUNC N    the hosting page has had N calls of FUNC

#include "engine/script_runner.h"

namespace corvina {

class Global;

/// Adds the commands above to the runner.
void add_core_script_commands(ScriptRunner& runner);

/// The controller on the scene's root, for commands of any part of the game; throws
/// ScriptFailure when the scene has none.
Global& script_controller(ScriptRunner::Context& cx);

}  // namespace corvina
