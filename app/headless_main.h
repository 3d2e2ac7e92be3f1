#pragma once

#include <filesystem>
#include <functional>

#include "app/options.h"

namespace corvina {

class Scene;
class ScriptRunner;

/// A bad command line, or a data folder that cannot be made: the script runner's code for a
/// script it cannot run.
constexpr int kExitBadCommandLine = 2;
/// Exit codes of the corvina executable beyond the script runner's 0, 1 and 2.
constexpr int kExitSceneRefused = 3;
/// Another running game holds the data folder (see core/save/data_folder_lock.h).
constexpr int kExitFolderInUse = 4;

/// What the executable adds to a headless run beyond the game itself.
struct HeadlessExtras {
  /// Adds script commands beside the game's own (the desktop front end's `screenshot`).
  std::function<void(ScriptRunner&)> add_commands;
  /// Writes the picture that --screenshot asks for from the freshly begun scene; returns the
  /// exit code.
  std::function<int(Scene&, const std::filesystem::path&)> first_frame_png;
};

/// Runs the game without a window: the script if one is given, otherwise the first frame's
/// picture when --screenshot asks for one, otherwise one second.
int run_headless(const Options& options, const HeadlessExtras& extras = {});

}  // namespace corvina
