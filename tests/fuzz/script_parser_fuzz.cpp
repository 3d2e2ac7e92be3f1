// The script parser on any text, with every command of the game's script language: a script
// is taken or refused with its line number, never a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_setup.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "platform/headless/headless_platform.h"

namespace {

struct Runner {
  corvina::HeadlessPlatform platform{
      corvina::PlatformKind::desktop,
      std::filesystem::temp_directory_path() / ("corvina-fuzz-script-" + std::to_string(getpid())),
      1};
  std::unique_ptr<corvina::Scene> scene = corvina::load_scene_text(
      R"({"root": {"name": "Canvas"}})", platform.data_folder() / "empty.json", platform,
      corvina::game_behaviours());
  corvina::ScriptRunner runner{*scene, platform};
  Runner() { corvina::add_game_script_commands(runner); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Runner r;
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  r.runner.check(script, error);
  return 0;
}
