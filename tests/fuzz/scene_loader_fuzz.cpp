// The scene loader on any text, with the game's behaviours: a scene it refuses is one
// LoadError; a scene it takes then plays two seconds of frames without a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/game_setup.h"
#include "engine/field_codec.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "platform/headless/headless_platform.h"

namespace {

std::filesystem::path data_folder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("corvina-fuzz-scene-" + std::to_string(getpid()));
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  corvina::reset_game_state();
  corvina::HeadlessPlatform platform(corvina::PlatformKind::desktop, data_folder(), 1);
  std::unique_ptr<corvina::Scene> scene;
  try {
    // A folder with nothing in it: any asset or include the text names is missing.
    scene = corvina::load_scene_text(text, data_folder() / "fuzz.json", platform,
                                     corvina::game_behaviours());
  } catch (const corvina::LoadError&) {
    return 0;
  }
  scene->begin();
  for (int frame = 0; frame < 120; ++frame) scene->step(corvina::ScriptRunner::kFrameSeconds);
  return 0;
}
