#pragma once
// One named sound of the scene's list: its clip and how it plays. The player is made when the
// AudioManager wakes.

#include <string>

#include "engine/field_codec.h"
#include "engine/parts.h"

namespace corvina {

struct Sound {
  /// Compared exactly: "Clk_snd" and "clk_snd" are two sounds.
  std::string name;
  AudioClip clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  /// The entry's own audio player; -1 until the AudioManager wakes. Not set in the scene.
  int source = -1;

  static void describe_record(RecordBuilder<Sound>& record) {
    record.field("name", &Sound::name);
    record.field("clip", &Sound::clip);
    record.field("volume", &Sound::volume);
    record.field("pitch", &Sound::pitch);
    record.field("loop", &Sound::loop);
  }
};

}  // namespace corvina
