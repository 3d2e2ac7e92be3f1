#pragma once
// The inventory bar's fixture scene (fixtures/bar_room.json) on the headless platform: a
// controller on a canvas of 0.01 scale as in the game, the bar with its slot template and
// carrier, a room of collectables and boards of every kind, the close-up container and the
// end-screen nodes. Every class-wide state is reset first, so tests never depend on order.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/save/save_data.h"
#include "engine/scene.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace corvina::testing {

class BarScene {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit BarScene(PlatformKind kind = PlatformKind::desktop);
  ~BarScene();
  BarScene(const BarScene&) = delete;
  BarScene& operator=(const BarScene&) = delete;

  /// Switches the room and the inventory on, as the title's new-game button does, and runs the
  /// frame in which the bar builds itself from the inventory list.
  void enter_room();

  Scene& scene() { return *scene_; }
  HeadlessPlatform& platform() { return platform_; }
  Global& global() { return *global_; }
  /// The node at a slash path from the root; fails the test when it is missing.
  Node& node(const std::string& path);

  void frames(int count);
  /// Runs frames until the scene's clock reaches `time`.
  void run_until(double time);
  /// Runs whole frames for about that long.
  void wait(float seconds);

  // The pointer, as a player would use it, aimed at world points or at a node's collider.
  void press(Vec3 world);
  void move(Vec3 world);
  void release();
  void tap(Node& n);
  /// Presses on `from`, moves onto `to` over 12 frames, releases there.
  void drag(Node& from, Vec3 to);
  static Vec3 aim(Node& n);

  /// The slots under Boxes that are not being destroyed, and the picture slot i shows.
  std::vector<Node*> slots();
  Node& picture(int slot);
  /// The picture of the first slot whose entry is `item`; fails the test when there is none.
  Node& picture_of_item(int item);

  /// The bar's layout faults (interaction/bar_layout.h), one a line; empty when it keeps the rules.
  std::string layout_faults();

  /// The save file as it stands on disk.
  SaveData saved();
  bool save_exists();
  void remove_save();
  /// How many times the named sound has been started.
  int plays(const std::string& sound);

 private:
  test_support::TempFolder data_{"corvina-bar"};
  HeadlessPlatform platform_;
  std::unique_ptr<Scene> scene_;
  Global* global_ = nullptr;
};

/// Resets the world state and every class-wide field of the bar's behaviours.
void reset_bar_state();

}  // namespace corvina::testing
