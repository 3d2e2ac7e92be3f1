#include "core/sound/AudioManager.h"

#include <algorithm>
#include <string>

#include "engine/scene.h"

namespace corvina {

void AudioManager::describe(TypeBuilder<AudioManager>& type) {
  type.field("sounds", &AudioManager::sounds);
}
CORVINA_DEFINE_BEHAVIOUR(AudioManager)

void AudioManager::wake() {
  AudioService& audio = scene().platform().audio();
  for (Sound& s : sounds) {
    s.source = audio.create_player();
    audio.set_clip(s.source, s.clip);
    apply_level(s);
    audio.set_pitch(s.source, s.pitch);
    audio.set_loop(s.source, s.loop);
  }
}

void AudioManager::apply_level(const Sound& s) {
  if (s.source < 0) return;
  scene().platform().audio().set_volume(s.source,
                                        s.volume * (s.loop ? music_level_ : effects_level_));
}

void AudioManager::set_levels(float music, float effects) {
  music_level_ = std::clamp(music, 0.0f, 1.0f);
  effects_level_ = std::clamp(effects, 0.0f, 1.0f);
  for (const Sound& s : sounds) apply_level(s);
}

const Sound* AudioManager::find_sound(std::string_view name) const {
  for (const Sound& s : sounds)
    if (s.name == name) return &s;
  return nullptr;
}

const Sound* AudioManager::find_or_warn(std::string_view name) {
  const Sound* s = find_sound(name);
  if (!s) scene().platform().log_warning("Sound:" + std::string(name) + "not found!");
  return s;
}

void AudioManager::Play_Sound(std::string_view name) {
  if (const Sound* s = find_or_warn(name); s && s->source >= 0)
    scene().platform().audio().play(s->source);
}

void AudioManager::Stop_Sound(std::string_view name) {
  if (const Sound* s = find_or_warn(name); s && s->source >= 0)
    scene().platform().audio().stop(s->source);
}

}  // namespace corvina
