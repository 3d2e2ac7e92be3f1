#pragma once
// The files of the game's data folder that no scene names but every front end that draws
// needs: the font of the texts and the window's icon. The game ships them beside its scene,
// so that it shows its texts on any system, whatever fonts that system has.

#include <filesystem>

namespace corvina {

/// Names the game's data folder for the process; the front end calls it once, before the
/// first text is drawn. Until then the files below are empty paths.
void set_game_data_folder(std::filesystem::path folder);

/// The font of every text that names none: fonts/corvina_sans.ttf in the data folder.
std::filesystem::path game_font_file();

/// The picture the window shows as its icon: icon.png in the data folder.
std::filesystem::path game_icon_file();

}  // namespace corvina
