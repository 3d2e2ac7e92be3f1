// The corvina executable: the game in a window, or headless for scripts and tests.

#include <iostream>

#include "app/desktop_loader.h"
#include "app/desktop_script_commands.h"
#include "app/headless_main.h"
#include "app/options.h"
#include "app/stop_signals.h"
#include "app/version.h"
#include "core/save/data_folder_lock.h"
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
  corvina::install_stop_signals();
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
  // Held until the process ends, by every launch that plays the game (headless relaunches are
  // children of this process and share it).
  const std::filesystem::path data_folder = resolved.data_dir.value_or(corvina::default_data_dir());
  const corvina::DataFolderLock lock(data_folder);
  const bool refused = lock.state() == corvina::DataFolderLock::State::kHeldByAnother;
  if (refused) std::cerr << "corvina: " << lock.why() << '\n';
  if (refused && resolved.headless) return corvina::kExitFolderInUse;
  if (resolved.headless) return corvina::run_headless(resolved, desktop_extras());
  const corvina::DesktopModule* desktop = corvina::desktop_module(error);
  if (!desktop) {
    std::cerr << "corvina: " << error << '\n';
    return 1;
  }
  if (refused) {
    // Started from a desktop menu nobody sees the error stream.
    desktop->show_refusal("Another game is running on the data folder\n" + data_folder.string() +
                          ".\n\nOnly one game at a time can keep its progress there:\nend the "
                          "other one, or start this one on a folder of its own\n(corvina "
                          "--data-dir DIR).");
    return corvina::kExitFolderInUse;
  }
  return resolved.screenshot ? desktop->first_frame_screenshot(resolved)
                             : desktop->run_window(resolved);
}
