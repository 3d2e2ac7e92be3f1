#include "app/data_folder.h"

#include <system_error>

#include "corvina_paths.h"
#include "engine/text_concat.h"

namespace corvina {

namespace fs = std::filesystem;

namespace {

bool holds_scene(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(folder / "scene.json", ec);
}

bool same_folder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

}  // namespace

fs::path executable_path() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe;
}

std::string DataFolderSearch::error() const {
  std::string places;
  for (size_t i = 0; i < tried.size(); ++i) {
    if (i > 0) places += i + 1 == tried.size() ? " or " : ", ";
    places += tried[i].string();
  }
  return concat("no game data (scene.json) in ", places.empty() ? "any folder" : places,
                "; --assets DIR names the folder");
}

DataFolderSearch find_data_folder(const std::optional<fs::path>& chosen,
                                  const fs::path& executable) {
  DataFolderSearch search;
  auto look = [&](const fs::path& folder) {
    search.tried.push_back(folder);
    if (holds_scene(folder)) search.found = folder;
    return search.found.has_value();
  };
  if (chosen) {
    look(*chosen);
    return search;
  }
  const fs::path bin = executable.parent_path();
  if (!bin.empty() && look((bin / ".." / "share" / "corvina").lexically_normal())) return search;
  if (!bin.empty() && same_folder(bin, CORVINA_BUILD_DIR) && look(CORVINA_ASSET_DIR)) return search;
  look(CORVINA_INSTALL_DATA_DIR);
  return search;
}

std::vector<fs::path> desktop_module_places(const fs::path& executable, const char* file_name) {
  const fs::path bin = executable.parent_path();
  // ../lib/games/corvina is where Debian's policy for games puts it (/usr/lib/games/corvina
  // beside /usr/games/corvina).
  return {bin / file_name, (bin / ".." / "lib" / "corvina" / file_name).lexically_normal(),
          (bin / ".." / "lib" / "games" / "corvina" / file_name).lexically_normal()};
}

}  // namespace corvina
