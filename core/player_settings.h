#pragma once
// The player's settings for this run, held once for every part of the game that shows or
// changes them, and kept in the settings file (core/settings_file.h). The sound switch is one
// of them: the hall's speaker button and the desktop menu's Sound show and change this one
// state, on every platform, and a new launch starts with it as the player left it.

#include <optional>

#include "core/settings_file.h"

namespace corvina {

class Platform;

class PlayerSettings {
 public:
  /// The settings, read from the data folder's settings file when first asked for; a file that
  /// cannot be read gives the defaults and one warning.
  const Settings& get(Platform& platform);
  /// Replaces them and writes the file. A write that fails is a warning; the choice still holds
  /// for this run.
  void change(Platform& platform, const Settings& settings);

  bool sound_on(Platform& platform) { return get(platform).sound_on; }
  /// Switches every sound on or off at once, keeps the choice and puts it on the audio.
  void set_sound_on(Platform& platform, bool on);
  /// Puts the sound switch on the audio: at start-up, and when something that silenced the
  /// game for a while (a full-screen ad) is over. Off is silence, not a pause: the sounds of
  /// the meantime do not all sound at once when it comes back on, and the music keeps time.
  void apply_sound(Platform& platform);

 private:
  std::optional<Settings> settings_;
};

}  // namespace corvina
