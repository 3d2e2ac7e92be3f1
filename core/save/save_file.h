#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "core/save/save_data.h"

namespace corvina {

/// The steps of a save write, in order. Tests name one to make a write fail there.
enum class SaveWriteStep { kNone, kCreateTemp, kWriteTemp, kSyncTemp, kRename };

/// What identifies one version of a file on disk: a file replaced, rewritten or touched since
/// has another stamp.
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = -1;
  int64_t modified_ns = 0;
  int64_t changed_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

/// The stamp of the file at `path` as it is now; empty (size -1) if there is none.
FileStamp stamp_of(const std::filesystem::path& path);

/// Replaces the file at `path` with `bytes` so that it holds either the old or the new content,
/// whatever happens meanwhile: writes a temporary file in the same folder, flushes it to disk,
/// renames it over the old file and flushes the folder. On failure the old file is left as it
/// was, the temporary file is removed, and std::runtime_error names the path and the cause.
/// `fail_at` makes the given step fail as if the system had refused it. Returns the stamp of the
/// file written.
FileStamp write_save_file(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                          SaveWriteStep fail_at = SaveWriteStep::kNone);

enum class LoadOutcome { kMissing, kLoaded, kDamaged };

struct LoadResult {
  LoadOutcome outcome = LoadOutcome::kMissing;
  /// The loaded progress; a fresh SaveData unless the outcome is kLoaded.
  SaveData data;
  /// One line for the log, naming the file and, for a damaged one, the reason.
  std::string message;
  /// Where a damaged file was moved; empty if it could not be moved or was not damaged.
  std::filesystem::path kept_as;
};

/// Reads the save file at `path`. A file that is there but cannot be read as a save is moved
/// aside to "<name>.damaged-<n>" (the first free n from 1), so nothing is lost, and reported as
/// kDamaged; the caller goes on as if there were no save. Never throws for file problems.
LoadResult load_save_file(const std::filesystem::path& path);

/// Removes the temporary files that writes of the file at `path` (the save, or any other file
/// written with write_save_file, such as the settings) left behind when they were interrupted:
/// "<name>.tmp-" and six letters or digits, as write_save_file names them. The file itself,
/// damaged files kept aside and anything else stay. Must not run while a write of that file is
/// under way, in this process or another (the data folder's lock, data_folder_lock.h, keeps
/// other games out). Returns how many files were removed.
int remove_interrupted_writes(const std::filesystem::path& path);

/// Deletes the save file. Returns whether a file was there and has been removed.
bool delete_save_file(const std::filesystem::path& path);

}  // namespace corvina
