#include "platform/game_files.h"

#include <utility>

namespace corvina {

namespace {

std::filesystem::path& data_folder() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path in_data_folder(const char* name) {
  return data_folder().empty() ? std::filesystem::path() : data_folder() / name;
}

}  // namespace

void set_game_data_folder(std::filesystem::path folder) {
  data_folder() = std::move(folder);
}

std::filesystem::path game_font_file() {
  return in_data_folder("fonts/corvina_sans.ttf");
}

std::filesystem::path game_icon_file() {
  return in_data_folder("icon.png");
}

}  // namespace corvina
