#pragma once
// A scene on the headless platform for tests of node tweens, with a data folder of its own
// that is removed again.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace corvina::testing {

class TweenScene {
 public:
  TweenScene()
      : platform_(PlatformKind::desktop, data_.path(), 7),
        scene_(platform_),
        root_(scene_.create_node("root", nullptr)) {
    scene_.begin();
  }

  Scene& scene() { return scene_; }
  Node& root() { return root_; }
  Node& add(const std::string& name, Node* parent = nullptr) {
    return scene_.create_node(name, parent ? parent : &root_);
  }
  /// Steps the scene by `count` frames of 1/60 s.
  void frames(int count) {
    for (int i = 0; i < count; ++i) scene_.step(1 / 60.f);
  }

 private:
  test_support::TempFolder data_{"corvina-tween"};
  HeadlessPlatform platform_;
  Scene scene_;
  Node& root_;
};

}  // namespace corvina::testing
