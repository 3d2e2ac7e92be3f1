#pragma once
// Sound players over SDL_mixer: player n plays on mixer channel n, clips are loaded once per
// file and shared. Pitch is kept but not applied; the mixer has no pitch control.
//
// Without a sound device the mixer is reopened on SDL's dummy audio driver, which consumes
// sound at the real rate and so keeps playing, looping, pausing and finishing as on real
// hardware, only silently. If even that fails the players only keep their state.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform.h"

struct Mix_Chunk;

namespace corvina {

class SdlAudio : public AudioService {
 public:
  using Log = std::function<void(std::string_view)>;
  /// Opens the sound device now, or (`open_now` false) at the first open(): a window opens it
  /// after its first frame is on screen, since a machine without a sound card spends about a
  /// tenth of a second trying one. Until then the players keep their state, and open() starts
  /// those still playing. `log` gets the one line that says the game goes on silently; `warn`
  /// gets a line for each clip that cannot be read.
  SdlAudio(Log log, Log warn, bool open_now = true);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  int create_player() override;
  void set_clip(int player, const AudioClip& clip) override;
  void set_volume(int player, float volume) override;
  void set_pitch(int player, float pitch) override;
  void set_loop(int player, bool loop) override;
  void play(int player) override;
  void stop(int player) override;
  /// True from play until stop or the clip's end; a paused player counts as playing.
  bool playing(int player) const override;
  void set_paused(bool paused) override;
  bool paused() const override { return paused_; }
  void set_master_volume(float volume) override;

  /// Opens the sound device if it is not open yet; then what the players were asked meanwhile
  /// takes effect.
  void open();

  /// Whether the mixer runs (on a real device or the dummy driver).
  bool mixing() const { return mixing_; }
  /// The audio driver in use ("pulseaudio", "alsa", "dummy"), or empty when not mixing.
  const std::string& driver() const { return driver_; }

 private:
  struct Player {
    AudioClip clip;
    float volume = 1, pitch = 1;
    bool loop = false;
    bool started = false;  // what playing() says when there is no mixer
  };
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };

  Player& at(int player);
  const Player& at(int player) const;
  Mix_Chunk* chunk_for(const AudioClip& clip);
  void apply_volume(int player);

  Log log_, warn_;
  bool opened_ = false;
  float master_volume_ = 1;
  std::vector<Player> players_;
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
  bool mixing_ = false;
  bool paused_ = false;
  std::string driver_;
};

}  // namespace corvina
