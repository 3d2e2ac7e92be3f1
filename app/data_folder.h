#pragma once
// Where the game finds its data (scene, art, sounds) and its desktop module, wherever it was
// built, installed or moved to.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvina {

/// The running executable's own path (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path executable_path();

struct DataFolderSearch {
  /// The first folder that holds a scene.json, if any.
  std::optional<std::filesystem::path> found;
  /// Every folder looked at, in order, for the error that names them.
  std::vector<std::filesystem::path> tried;

  /// "no game data (scene.json) in A, B or C" for a search that found nothing.
  std::string error() const;
};

/// Looks for the game's data folder: `chosen` alone when given (--assets); else
/// `../share/corvina` beside the executable, so an installed tree can be moved anywhere; else
/// the source tree's assets when the executable runs from its own build folder; else the
/// install prefix the build was configured with.
DataFolderSearch find_data_folder(const std::optional<std::filesystem::path>& chosen,
                                  const std::filesystem::path& executable);

/// The places the desktop module may sit, in the order they are tried: beside the executable
/// (a build tree), then `../lib/corvina/` (an installed tree), then `../lib/games/corvina/`
/// (the Debian package's).
std::vector<std::filesystem::path> desktop_module_places(const std::filesystem::path& executable,
                                                         const char* file_name);

}  // namespace corvina
