#pragma once
// The player's choices that outlive a run: volumes, sound on or off, fullscreen. They live in
// their own small text file beside the save, never in it, so the save keeps its format:
//
//   music_volume 0.75
//   effects_volume 1
//   sound on
//   fullscreen off
//
// Volumes are 0 to 1. A line the reader does not know is skipped (a newer game may add some);
// a known key with a bad value, or a file that is not text lines at all, makes the whole file
// unreadable, and the game goes on with the defaults.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace corvina {

/// A settings file larger than this is refused unread: the game writes well under a hundred.
inline constexpr std::size_t kLargestSettingsBytes = 4096;

struct Settings {
  float music_volume = 1.0f;
  float effects_volume = 1.0f;
  bool sound_on = true;
  bool fullscreen = false;

  bool operator==(const Settings&) const = default;
};

/// "settings.txt" in the data folder.
std::filesystem::path settings_path(const std::filesystem::path& data_folder);

/// The file as text.
std::string format_settings(const Settings& settings);

/// Reads the text; nothing, with the reason in `why` ("line 2: ..."), when it cannot be read.
std::optional<Settings> parse_settings(const std::string& text, std::string& why);

/// Reads the file. Missing: the defaults and no `why`. Damaged: the defaults and the reason in
/// `why`, naming the file.
Settings read_settings_file(const std::filesystem::path& path, std::string& why);

/// Writes it as the save is written (a temporary file renamed over the old one). False, with
/// the reason in `why`, when it cannot be written; the old file is then untouched.
bool write_settings_file(const std::filesystem::path& path, const Settings& settings,
                         std::string& why);

}  // namespace corvina
