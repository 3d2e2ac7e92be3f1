// The desktop's sound players on SDL's dummy driver, which consumes sound at the real rate as a
// sound card would, so clips end, loop and pause as they do on real hardware.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "corvina_paths.h"
#include "platform/sdl/sdl_audio.h"
#include "render_fixture.h"

namespace corvina::testing {
namespace {

namespace fs = std::filesystem;

AudioClip clip(const char* file) {
  AudioClip c;
  c.path = std::string("sounds/") + file;
  c.full_path = (fs::path(CORVINA_ASSET_DIR) / "sounds" / file).string();
  return c;
}

class SdlAudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }

  // Waits, for at most two seconds, until the player has stopped by itself.
  bool ends(int player) {
    for (int i = 0; i < 200 && audio.playing(player); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !audio.playing(player);
  }
  static void pass(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

  std::vector<std::string> logged, warnings;
  SdlAudio audio{[this](std::string_view l) { logged.emplace_back(l); },
                 [this](std::string_view l) { warnings.emplace_back(l); }};
};

TEST_F(SdlAudioTest, ClipPlaysToItsEndAndStops) {
  ASSERT_TRUE(audio.mixing());
  EXPECT_EQ(audio.driver(), "dummy");
  const int p = audio.create_player();
  audio.set_clip(p, clip("click.wav"));  // 50 ms
  EXPECT_FALSE(audio.playing(p));
  audio.play(p);
  EXPECT_TRUE(audio.playing(p));
  EXPECT_TRUE(ends(p));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SdlAudioTest, AClipThatBecameAFifoIsRefusedUnread) {
  TempFolder folder("corvina-audio");
  AudioClip fifo;
  fifo.path = "sounds/fifo.wav";
  fifo.full_path = (folder.path() / "fifo.wav").string();
  ASSERT_EQ(::mkfifo(fifo.full_path.c_str(), 0600), 0);
  const int p = audio.create_player();
  audio.set_clip(p, fifo);
  audio.play(p);
  EXPECT_FALSE(audio.playing(p));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "audio: cannot read sounds/fifo.wav: it is a FIFO");
}

TEST_F(SdlAudioTest, LoopKeepsPlayingUntilStopped) {
  const int p = audio.create_player();
  audio.set_clip(p, clip("click.wav"));
  audio.set_loop(p, true);
  audio.play(p);
  pass(std::chrono::milliseconds(300));  // six times the clip
  EXPECT_TRUE(audio.playing(p));
  audio.stop(p);
  EXPECT_FALSE(audio.playing(p));
}

TEST_F(SdlAudioTest, PauseHoldsEveryPlayerIncludingOnesStartedDuringThePause) {
  const int a = audio.create_player(), b = audio.create_player();
  audio.set_clip(a, clip("click.wav"));
  audio.set_clip(b, clip("pick.wav"));
  audio.play(a);
  audio.set_paused(true);
  EXPECT_TRUE(audio.paused());
  audio.play(b);
  pass(std::chrono::milliseconds(300));  // both clips would have ended by now
  EXPECT_TRUE(audio.playing(a));
  EXPECT_TRUE(audio.playing(b));
  audio.set_paused(false);
  EXPECT_TRUE(ends(a));
  EXPECT_TRUE(ends(b));
}

TEST_F(SdlAudioTest, ClipThatCannotBeReadWarnsOnceAndPlaysNothing) {
  const int p = audio.create_player();
  AudioClip broken = clip("make_sounds.sh");  // not a sound
  audio.set_clip(p, broken);
  audio.play(p);
  audio.play(p);
  EXPECT_FALSE(audio.playing(p));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("sounds/make_sounds.sh"), std::string::npos) << warnings[0];
}

TEST_F(SdlAudioTest, UnknownPlayerIsRefused) {
  EXPECT_THROW(audio.play(3), std::out_of_range);
}

}  // namespace
}  // namespace corvina::testing
