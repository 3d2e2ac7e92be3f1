#pragma once
// A small world for the puzzles' tests: a fixture scene from tests/puzzles/fixtures loaded with
// the game's core, interaction and puzzle behaviours and the protocol's test puzzle, on a
// headless platform with a data folder of its own that outlives relaunches within one test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/case_names.h"
#include "../support/scene_probe.h"
#include "core/save/save_data.h"
#include "engine/behaviour_registry.h"
#include "engine/scene.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace corvina::puzzle_test {

class PuzzleWorld {
 public:
  PuzzleWorld();
  ~PuzzleWorld();

  /// Starts the game on fixtures/NAME as a fresh process would: world and class-wide state back
  /// to their first values, the save file (if any) loaded by the controller, two frames run.
  Scene& launch(const std::string& name);
  /// launch() of fixtures/NAME in the folder DIR of tests/puzzles, where the tests of a pair of
  /// puzzle classes keep their own fixtures.
  Scene& launch_from(const std::string& dir, const std::string& name) {
    return launch("../" + dir + "/fixtures/" + name);
  }
  Scene& scene() { return *scene_; }
  HeadlessPlatform& platform() { return *platform_; }

  /// The node at a slash path from the root; fails the test when it is missing.
  Node& node(const std::string& path);
  bool active(const std::string& path) { return node(path).active_in_hierarchy(); }
  template <class T>
  T& behaviour(const std::string& path) {
    T* b = node(path).behaviour<T>();
    if (!b) ADD_FAILURE() << "no " << T::type_info().name << " on '" << path << "'";
    return *b;
  }

  void frames(int count);
  void seconds(float s);
  /// Press at the centre of the node's collider, a frame, release there, a frame.
  void tap(const std::string& path);
  /// A press and a release at a world point, one frame each.
  void tap_world(Vec2 world);

  /// How many times the named sound has been started.
  int plays(const std::string& sound);
  /// Log lines since the launch that contain `text`.
  std::vector<std::string> log_lines_with(const std::string& text) const {
    return platform_->log_lines_with(text);
  }
  /// The index of the first log line at or after `from` containing `text`, or -1.
  int log_index(const std::string& text, int from = 0) const;
  /// The progress in the save file on disk; fails the test when there is none.
  SaveData saved();

  /// A tap on view n's hotspot "Bg1/zoom<n>" (the fixtures put them in room 1), and a frame.
  void open_view(int n);
  /// A tap on the close button, and the time its close takes.
  void close_view();

  /// Opens inner view r over what shows, as pressing an inventory item does.
  void open_inner_view(int r);
  /// Closes it through the close button's own code.
  void close_inner_view();

 private:
  Vec2 aim(Node& n);
  void pointer(PointerEvent::Kind kind, Vec2 screen);

  test_support::TempFolder data_{"corvina-puzzles"};
  BehaviourRegistry registry_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Scene> scene_;
};

using test_support::CaseName;
using test_support::near;
using test_support::PrintTo;

}  // namespace corvina::puzzle_test
