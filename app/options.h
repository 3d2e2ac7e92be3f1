#pragma once
// The command line of the corvina executable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace corvina {

struct Options {
  bool headless = false;
  std::optional<std::filesystem::path> script;
  /// The scene file; empty until `resolve_scene` fills it from --assets or the data search.
  std::filesystem::path scene;
  std::optional<std::filesystem::path> assets;
  std::optional<std::filesystem::path> data_dir;
  std::optional<std::filesystem::path> screenshot;
  PlatformKind platform = PlatformKind::desktop;
  uint32_t seed = 0;
  bool seed_given = false;
  bool show_version = false;
  /// The window's log lines go to the terminal too, not only to the log file.
  bool verbose = false;
  /// Print the usage and stop.
  bool help = false;
  /// The whole command line, to start the game again with it.
  std::vector<std::string> command_line;
};

/// Parses argv; on a bad command line returns nullopt and puts the reason in `error`.
std::optional<Options> parse_options(int argc, const char* const* argv, std::string& error);
extern const char* const kUsage;

/// Fills `options.scene` from the game's data folder when --scene did not name one. False,
/// with the places tried in `error`, when no data folder holds a scene.
bool resolve_scene(Options& options, std::string& error);

/// The game's data folder for a resolved command line: --assets or the data search, else the
/// folder of the scene that --scene names.
std::filesystem::path game_data_folder(const Options& options);

/// The per-user data folder of the game: $XDG_DATA_HOME/corvina when that is an absolute path,
/// else ~/.local/share/corvina.
std::filesystem::path default_data_dir();

/// Makes the data folder (--data-dir, else the default) when it is missing and fills
/// `options.data_dir` with it. False, with one line naming the folder and the cause in `error`,
/// when it cannot be made or is not a folder; the game must not start then.
bool prepare_data_dir(Options& options, std::string& error);

}  // namespace corvina
