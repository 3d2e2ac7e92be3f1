// The tests draw with the game's own font and window icon, from the source tree's data
// folder, as the game does from the data folder it finds at its start.

#include "corvina_paths.h"
#include "platform/game_files.h"

namespace {

[[maybe_unused]] const bool kGameDataFolderNamed =
    (corvina::set_game_data_folder(CORVINA_ASSET_DIR), true);

}  // namespace
