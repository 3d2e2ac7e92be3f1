// What the maker's own ad pages send: the game on the phone opens its own interstitial page,
// then each line of the input arrives as one page message, a frame apart. Only the four known
// messages may act; anything else must be ignored without a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/game_setup.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "platform/headless/headless_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("corvina-fuzz-page-" + std::to_string(getpid()));
  corvina::reset_game_state();
  corvina::HeadlessPlatform platform(corvina::PlatformKind::android, folder, 1);
  auto scene =
      corvina::load_scene(corvina::default_scene_path(), platform, corvina::game_behaviours());
  corvina::ScriptRunner runner(*scene, platform);
  corvina::add_game_script_commands(runner);
  scene->begin();
  std::string script = "ads interstitial none\nwait 0.1\nads type own\nframes 1\n";
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string message(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // A script line ends at a comment mark; the page's text goes in whole otherwise.
    if (message.find('#') != std::string::npos || message.find('\r') != std::string::npos) continue;
    script += message.empty() ? "frames 1\n" : "page-message " + message + "\nframes 1\n";
  }
  std::istringstream in(script);
  std::ostringstream errors;
  // A message may close the page; a later one then finds no web view and the run stops there.
  runner.run(in, "page messages", errors);
  return 0;
}
