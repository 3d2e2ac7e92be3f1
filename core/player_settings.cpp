#include "core/player_settings.h"

#include <string>

#include "engine/platform.h"

namespace corvina {

const Settings& PlayerSettings::get(Platform& platform) {
  if (!settings_) {
    std::string why;
    settings_ = read_settings_file(settings_path(platform.data_folder()), why);
    if (!why.empty()) platform.log_warning(why);
  }
  return *settings_;
}

void PlayerSettings::change(Platform& platform, const Settings& settings) {
  settings_ = settings;
  std::string why;
  if (!write_settings_file(settings_path(platform.data_folder()), settings, why))
    platform.log_warning(why);
}

void PlayerSettings::set_sound_on(Platform& platform, bool on) {
  Settings s = get(platform);
  s.sound_on = on;
  change(platform, s);
  apply_sound(platform);
  platform.log(on ? "sound: on" : "sound: off");
}

void PlayerSettings::apply_sound(Platform& platform) {
  platform.audio().set_master_volume(sound_on(platform) ? 1.0f : 0.0f);
}

}  // namespace corvina
