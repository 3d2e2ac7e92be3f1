// Every named sound of the game's scene has a clip that the desktop's mixer can play.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_setup.h"
#include "engine/scene_loader.h"
#include "platform/sdl/sdl_audio.h"
#include "render_fixture.h"

namespace corvina::testing {
namespace {

TEST(GameSoundsTest, EveryNamedSoundHasAClipTheMixerPlays) {
  TempFolder folder("corvina-sounds");
  HeadlessPlatform headless(PlatformKind::desktop, folder.path() / "data", 1);
  auto scene = load_scene(default_scene_path(), headless, game_behaviours());
  scene->begin();
  const auto& players = headless.recording_audio().players();
  ASSERT_GE(players.size(), 10u) << "the game names ten sounds";

  // The dummy driver plays at the real rate without a sound card.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  std::vector<std::string> warnings;
  SdlAudio audio({}, [&](std::string_view line) { warnings.emplace_back(line); });
  ASSERT_TRUE(audio.mixing());
  for (const auto& recorded : players) {
    ASSERT_FALSE(recorded.clip.empty()) << "a named sound has no clip";
    const int player = audio.create_player();
    audio.set_clip(player, recorded.clip);
    audio.set_loop(player, recorded.loop);
    audio.play(player);
    EXPECT_TRUE(audio.playing(player)) << recorded.clip.path;
    audio.stop(player);
  }
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
}  // namespace corvina::testing
