// The corvina executable: the game in a window, or headless for scripts and tests.

#include <iostream>

#include "app/desktop_loader.h"
#include "app/desktop_script_commands.h"
#include "app/headless_main.h"
#include "app/options.h"
#include "app/version.h"
#include "platform/game_files.h"

namespace {

corvina::HeadlessExtras desktop_extras() {
  corvina::HeadlessExtras extras;
  extras.add_commands = corvina::add_desktop_script_commands;
  extras.first_frame_png = [](corvina::Scene& scene, const std::filesystem::path& png) {
    std::string error;
    const corvina::DesktopModule* desktop = corvina::desktop_module(error);
    if (!desktop) {
      std::cerr << "corvina: " << error << '\n';
      return 1;
    }
    return desktop->first_frame_png(scene, png);
  };
  return extras;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = corvina::parse_options(argc, argv, error);
  if (!options) {
    std::cerr << "corvina: " << error << "\n" << corvina::kUsage;
    return corvina::kExitBadCommandLine;
  }
  if (options->help) {
    std::cout << corvina::kUsage;
    return 0;
  }
  if (options->show_version) {
    std::cout << corvina::kVersionLine << '\n';
    return 0;
  }
  corvina::Options resolved = *options;
  if (!corvina::resolve_scene(resolved, error)) {
    std::cerr << "corvina: " << error << '\n';
    return corvina::kExitSceneRefused;
  }
  // The texts' font and the window's icon come from the game's data folder, also when
  // --scene names a scene elsewhere.
  corvina::set_game_data_folder(corvina::game_data_folder(resolved));
  // Made here, once, for the window and the headless runner alike: a folder that cannot be made
  // is the player's to fix, so it gets a line, not an abort.
  if (!corvina::prepare_data_dir(resolved, error)) {
    std::cerr << "corvina: " << error << '\n';
    return corvina::kExitBadCommandLine;
  }
  if (resolved.headless) return corvina::run_headless(resolved, desktop_extras());
  const corvina::DesktopModule* desktop = corvina::desktop_module(error);
  if (!desktop) {
    std::cerr << "corvina: " << error << '\n';
    return 1;
  }
  return resolved.screenshot ? desktop->first_frame_screenshot(resolved)
                             : desktop->run_window(resolved);
}
