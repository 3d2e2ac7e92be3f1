#pragma once
// Plays and stops the scene's sounds by name, each on a player of its own, so that several can
// sound at once and playing one again cuts only its own playback short.

#include <string_view>
#include <vector>

#include "core/sound/Sound.h"
#include "engine/behaviour.h"
#include "engine/type_builder.h"

namespace corvina {

class AudioManager : public Behaviour {
  CORVINA_BEHAVIOUR(AudioManager);

 public:
  std::vector<Sound> sounds;

  /// Gives every entry its own player with the entry's clip, volume, pitch and loop.
  void wake() override;

  /// Starts the first entry of that name from the beginning; warns when there is none.
  void Play_Sound(std::string_view name);
  /// Stops the first entry of that name; warns when there is none.
  void Stop_Sound(std::string_view name);

  /// The player's two volume controls: looping entries (the music) play at their volume times
  /// `music`, the others (the effects) at theirs times `effects`. Both 0 to 1; kept for players
  /// made later.
  void set_levels(float music, float effects);
  float music_level() const { return music_level_; }
  float effects_level() const { return effects_level_; }

  /// The first entry of that name, or null.
  const Sound* find_sound(std::string_view name) const;

 private:
  const Sound* find_or_warn(std::string_view name);
  void apply_level(const Sound& s);

  float music_level_ = 1.0f;
  float effects_level_ = 1.0f;
};

}  // namespace corvina
