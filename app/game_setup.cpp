#include "app/game_setup.h"

#include "ads/EMP_Script.h"
#include "ads/GD_AD.h"
#include "ads/GD_Main.h"
#include "ads/ad_configuration.h"
#include "ads/ads_behaviours.h"
#include "ads/ads_script_commands.h"
#include "core/Bgmove.h"
#include "core/core_behaviours.h"
#include "core/global.h"
#include "core/script_commands.h"
#include "corvina_paths.h"
#include "engine/behaviour_registry.h"
#include "engine/script_runner.h"
#include "interaction/Click_fun.h"
#include "interaction/Door_script.h"
#include "interaction/HitScript.h"
#include "interaction/Inventory_Script.h"
#include "interaction/Object_Collect.h"
#include "interaction/Zoom_Touch.h"
#include "interaction/bar_script_commands.h"
#include "interaction/box_add.h"
#include "interaction/interaction_behaviours.h"
#include "interaction/keyboard_script_commands.h"
#include "puzzles/puzzles_behaviours.h"
#include "screens/ScreenshotManager.h"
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
  add_keyboard_script_commands(runner);
  add_screens_script_commands(runner);
  add_ads_script_commands(runner);
  add_pause_script_commands(runner);
}

void reset_game_state() {
  Global::reset_world_state();
  Bgmove::reset_class_state();
  box_add::reset_class_state();
  Click_fun::reset_class_state();
  Door_script::reset_class_state();
  HitScript::reset_class_state();
  Inventory_Script::reset_class_state();
  Object_Collect::reset_class_state();
  Zoom_Touch::reset_class_state();
  reset_puzzle_class_state();
  ScreenshotManager::reset_class_state();
  AdConfiguration::reset_class_state();
  EMP_Script::reset_class_state();
  GD_AD::reset_class_state();
  GD_Main::reset_class_state();
}

std::filesystem::path default_scene_path() {
  return std::filesystem::path(CORVINA_ASSET_DIR) / "scene.json";
}

}  // namespace corvina
