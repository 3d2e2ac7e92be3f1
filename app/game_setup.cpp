#include "app/game_setup.h"

#include "ads/ads_behaviours.h"
#include "ads/ads_script_commands.h"
#include "core/core_behaviours.h"
#include "core/script_commands.h"
#include "corvina_paths.h"
#include "interaction/bar_script_commands.h"
#include "interaction/interaction_behaviours.h"
#include "platform/behaviour_registry.h"
#include "platform/headless/script_runner.h"
#include "puzzles/puzzles_behaviours.h"
#include "screens/pause_script_commands.h"
#include "screens/screens_behaviours.h"
#include "screens/screens_script_commands.h"

namespace corvina {

const BehaviourRegistry& game_behaviours() {
  static const BehaviourRegistry registry = [] {
    BehaviourRegistry r;
    register_core_behaviours(r);
    register_interaction_behaviours(r);
    register_puzzles_behaviours(r);
    register_screens_behaviours(r);
    register_ads_behaviours(r);
    return r;
  }();
  return registry;
}

void add_game_script_commands(ScriptRunner& runner) {
  add_core_script_commands(runner);
  add_bar_script_commands(runner);
  add_screens_script_commands(runner);
  add_ads_script_commands(runner);
  add_pause_script_commands(runner);
}

std::filesystem::path default_scene_path() {
  return std::filesystem::path(CORVINA_ASSET_DIR) / "scene.json";
}

}  // namespace corvina
