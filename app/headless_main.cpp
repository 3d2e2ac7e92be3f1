#include "app/headless_main.h"

#include <fstream>
#include <iostream>

#include "app/game_setup.h"
#include "app/version.h"
#include "core/global.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/script_runner.h"
#include "platform/scene_loader.h"

namespace corvina {

namespace {

int run_scene(Scene& scene, HeadlessPlatform& platform, const Options& options,
              const HeadlessExtras& extras) {
  ScriptRunner runner(scene, platform);
  add_game_script_commands(runner);
  if (extras.add_commands) extras.add_commands(runner);
  scene.begin();
  if (!options.script && options.screenshot && extras.first_frame_png)
    return extras.first_frame_png(scene, *options.screenshot);
  if (!options.script) {
    runner.step_frames(60);
    return ScriptRunner::kPassed;
  }
  std::ifstream script(*options.script);
  if (!script) {
    std::cerr << options.script->string() << ": cannot open the script\n";
    return ScriptRunner::kMalformed;
  }
  return runner.run(script, options.script->string(), std::cerr);
}

}  // namespace

int run_headless(const Options& options, const HeadlessExtras& extras) {
  HeadlessPlatform platform(options.platform, options.data_dir.value_or(default_data_dir()),
                            options.seed, [](std::string_view line) { std::cout << line << '\n'; });
  platform.log(kVersionLine);
  std::unique_ptr<Scene> scene;
  try {
    scene = load_scene(options.scene, platform, game_behaviours());
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return kExitSceneRefused;
  }
  const int code = run_scene(*scene, platform, options, extras);
  // However the run ended, the saves it asked for are on disk before the process goes.
  Global::FinishSaves(platform);
  std::cout.flush();
  return code;
}

}  // namespace corvina
