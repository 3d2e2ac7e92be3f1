#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/file_reading.h"
#include "platform/sdl/alsa_quiet.h"

namespace corvina {

namespace {

bool open_mixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  // A failed open leaves the subsystem half up; it must be closed before another driver can
  // be tried.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// A sound file larger than this is not read: far past any clip or music the game plays.
constexpr size_t kMaxSoundFileBytes = size_t{128} << 20;

int mixer_volume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 128));
}

}  // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

SdlAudio::SdlAudio(Log log, Log warn, bool open_now)
    : log_(std::move(log)), warn_(std::move(warn)) {
  silence_alsa_errors();
  if (open_now) open();
}

void SdlAudio::open() {
  if (opened_) return;
  opened_ = true;
  mixing_ = open_mixer();
  if (!mixing_) {
    const std::string why = SDL_GetError();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    mixing_ = open_mixer();
    if (log_)
      log_(mixing_ ? "audio: no sound device (" + why + "), going on silently"
                   : "audio: no sound output at all (" + why + "), going on without sound");
  }
  if (!mixing_) return;
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name ? name : "";
  Mix_AllocateChannels(static_cast<int>(players_.size()));
  Mix_MasterVolume(mixer_volume(master_volume_));
  for (int player = 0; player < static_cast<int>(players_.size()); ++player) {
    apply_volume(player);
    if (players_[static_cast<size_t>(player)].started) play(player);
  }
  if (paused_) set_paused(true);
}

SdlAudio::~SdlAudio() {
  if (!mixing_) return;
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::Player& SdlAudio::at(int player) {
  if (player < 0 || player >= static_cast<int>(players_.size()))
    throw std::out_of_range("no audio player " + std::to_string(player));
  return players_[static_cast<size_t>(player)];
}

const SdlAudio::Player& SdlAudio::at(int player) const {
  return const_cast<SdlAudio*>(this)->at(player);
}

int SdlAudio::create_player() {
  players_.emplace_back();
  const int player = static_cast<int>(players_.size()) - 1;
  if (mixing_) {
    Mix_AllocateChannels(static_cast<int>(players_.size()));
    apply_volume(player);
  }
  return player;
}

void SdlAudio::set_clip(int player, const AudioClip& clip) {
  stop(player);
  at(player).clip = clip;
}

void SdlAudio::set_volume(int player, float volume) {
  at(player).volume = volume;
  apply_volume(player);
}

void SdlAudio::set_pitch(int player, float pitch) {
  at(player).pitch = pitch;
}

void SdlAudio::set_loop(int player, bool loop) {
  at(player).loop = loop;
}

void SdlAudio::apply_volume(int player) {
  if (mixing_) Mix_Volume(player, mixer_volume(at(player).volume));
}

Mix_Chunk* SdlAudio::chunk_for(const AudioClip& clip) {
  if (clip.empty()) return nullptr;
  auto it = chunks_.find(clip.full_path);
  if (it == chunks_.end()) {
    // Read by the game's own reader, so a clip that is no file (or far too large) is refused
    // unread; the mixer decodes the whole clip from memory before the call returns.
    const FileRead file = read_regular_file(clip.full_path, kMaxSoundFileBytes);
    Mix_Chunk* chunk =
        file.read()
            ? Mix_LoadWAV_RW(
                  SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1)
            : nullptr;
    if (!chunk && warn_)
      warn_("audio: cannot read " + clip.path + ": " +
            (file.read()                                   ? std::string(Mix_GetError())
             : file.outcome == FileRead::Outcome::kMissing ? "it is gone"
                                                           : file.problem));
    // A clip that cannot be read is remembered as such, so it is reported once.
    it = chunks_.emplace(clip.full_path, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk)).first;
  }
  return it->second.get();
}

void SdlAudio::play(int player) {
  Player& p = at(player);
  p.started = !p.clip.empty();
  if (!mixing_) return;
  Mix_HaltChannel(player);
  Mix_Chunk* chunk = chunk_for(p.clip);
  if (!chunk) return;
  Mix_PlayChannel(player, chunk, p.loop ? -1 : 0);
  // A sound started while everything is paused waits for the resume like the others.
  if (paused_) Mix_Pause(player);
}

void SdlAudio::stop(int player) {
  at(player).started = false;
  if (mixing_) Mix_HaltChannel(player);
}

bool SdlAudio::playing(int player) const {
  const Player& p = at(player);
  if (!mixing_) return p.started;
  return Mix_Playing(player) != 0;
}

void SdlAudio::set_paused(bool paused) {
  paused_ = paused;
  if (!mixing_) return;
  if (paused) {
    // SDL_mixer marks a paused channel with the time of the pause, and a time of 0 reads as
    // "not paused": a pause within SDL's first millisecond would be lost.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

void SdlAudio::set_master_volume(float volume) {
  master_volume_ = volume;
  if (mixing_) Mix_MasterVolume(mixer_volume(volume));
}

}  // namespace corvina
