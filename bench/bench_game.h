#pragma once
// The game's own scene as the benchmarks start it: loaded for a platform, begun, and walked
// into its first room the way a player gets there, by the title's new-game button.

#include <memory>
#include <string>

#include "app/game_setup.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"

namespace corvina::bench {

/// The game's scene, begun and on its title; null, with the reason in `problem`, when it
/// cannot be loaded.
inline std::unique_ptr<Scene> start_game(Platform& platform, std::string& problem) {
  try {
    auto scene = load_scene(default_scene_path(), platform, game_behaviours());
    scene->begin();
    return scene;
  } catch (const std::exception& e) {
    problem = e.what();
    return nullptr;
  }
}

/// Runs half a second of the title, presses its new-game button and runs two seconds more, so
/// that the first room is on show and its opening tweens have ended. False when the room does
/// not show.
template <class Frame>
bool enter_first_room(Scene& scene, Frame frame) {
  for (int i = 0; i < 30; ++i) frame();
  Node* button = scene.root().find("Title/Play_Page/New_Game");
  if (!button || !button->button()) return false;
  button->button()->click();
  for (int i = 0; i < 120; ++i) frame();
  Node* room = scene.root().find("Bg1");
  return room && room->active_in_hierarchy();
}

}  // namespace corvina::bench
