// The controller's save operations: the seven progress fields in one file in the app's data
// folder, rewritten whole at every save point. The disk work goes through the process's save
// writer (core/save/save_writer.h), off the frame wherever the game's calls around a save allow;
// the step outlives a killed process when the handler goes on all the same.

#include <exception>
#include <string>
#include <system_error>

#include "core/global.h"
#include "core/save/nrbf_writer.h"
#include "core/save/save_file.h"
#include "core/save/save_writer.h"
#include "core/settings_file.h"
#include "core/web_page.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/text_concat.h"

namespace corvina {

namespace {

std::filesystem::path save_file(Platform& platform) {
  return platform.data_folder() / concat(Global::game_name, ".txt");
}

// Failures of background writes come out at the next save point, or wherever the file is next
// looked at; the old save is intact either way and the next save point tries again.
bool log_save_failures(Platform& platform) {
  const std::vector<std::string> failures = save_writer().take_failures();
  for (const std::string& failure : failures) platform.log(concat("save failed: ", failure));
  return !failures.empty();
}

}  // namespace

std::filesystem::path Global::save_path() const {
  // Whoever asks for the file is about to look at it: every save asked for so far is on disk
  // first.
  Platform& platform = scene().platform();
  save_writer().finish();
  log_save_failures(platform);
  return save_file(platform);
}

void Global::SaveGame() {
  const SaveData data{hit_arr, obj_eff_arr1, obj_arr, seen_arr, code_arr, door_arr, inv_arr};
  Platform& platform = scene().platform();
  std::vector<uint8_t> bytes;
  try {
    // Refused when the reader could not take it back: the old save is better than none.
    bytes = encode_save_data(data);
  } catch (const std::exception& e) {
    platform.log(concat("save failed: cannot save ", save_file(platform).string(), ": ", e.what(),
                        "; the previous save is kept"));
    return;
  }
  // The page makes the file permanent when SyncFiles is called, so on the web the file must be
  // written by then: there the write stays on the frame (the web build has no threads anyway).
  // Elsewhere the step is in the save's journal on return and the writer's thread writes it.
  const bool syncs = platform.kind() == PlatformKind::web;
  SaveWriter& writer = save_writer();
  writer.set_background(!syncs);
  // Written beside the old file and renamed over it, so an interruption leaves one whole save.
  const SaveOutcome outcome = writer.save(save_file(platform), std::move(bytes));
  log_save_failures(platform);
  if (outcome == SaveOutcome::kFailed) return;
  web_page::SyncFiles(platform);
}

bool Global::LoadGame() {
  LoadResult result = load_save_file(save_path());
  switch (result.outcome) {
    case LoadOutcome::kMissing:
      scene().platform().log("There is no save data!");
      return false;
    case LoadOutcome::kDamaged:
      // The file has been moved aside under a new name; the game starts as without a save.
      scene().platform().log(result.message);
      return false;
    case LoadOutcome::kLoaded:
      break;
  }
  inv_arr = std::move(result.data.inv_arr);
  hit_arr = std::move(result.data.hit_arr);
  code_arr = std::move(result.data.code_arr);
  door_arr = std::move(result.data.door_arr);
  seen_arr = std::move(result.data.seen_arr);
  obj_arr = std::move(result.data.obj_arr);
  obj_eff_arr1 = std::move(result.data.obj_eff_arr1);
  return true;
}

void Global::ResetData() {
  const std::filesystem::path path = save_path();
  if (std::error_code ec; !std::filesystem::exists(path, ec)) return;
  // The player asked for a new game, so the progress starts afresh either way; a file that stays
  // behind is said, since the next launch would offer to resume it.
  const bool deleted = save_writer().remove(path);
  obj_eff_arr1 = FlagArray();
  hit_arr = FlagArray();
  obj_arr = FlagArray();
  seen_arr = FlagArray();
  code_arr = FlagArray();
  door_arr = FlagArray();
  inv_arr = InventoryList::fresh();
  if (deleted)
    scene().platform().log("Data reset complete!");
  else
    scene().platform().log(
        concat("cannot delete the save file ", path.string(), "; progress reset in memory only"));
}

void Global::RemoveInterruptedSaves() {
  Platform& platform = scene().platform();
  // A step a killed game kept only in its journal goes into the save first.
  std::string recovered;
  // Every file the game writes by temporary file and rename: the save and the settings.
  const int removed = save_writer().remove_interrupted(save_file(platform), recovered) +
                      remove_interrupted_writes(settings_path(platform.data_folder()));
  if (!recovered.empty()) platform.log(recovered);
  log_save_failures(platform);
  if (removed > 0)
    platform.log(
        concat("removed ", std::to_string(removed), " temporary files of interrupted saves"));
}

void Global::FinishSaves(Platform& platform) {
  save_writer().finish();
  log_save_failures(platform);
}

}  // namespace corvina
