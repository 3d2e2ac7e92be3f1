#pragma once
// The desktop window's frames in a test: a hidden SDL window of the design size with the
// renderer a case names (skipped where the machine has no such renderer), and an empty scene
// on it. Each test gives it the nodes it draws.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string_view>

#include "engine/scene.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"
#include "render_fixture.h"

namespace corvina::testing {

struct RendererCase {
  const char* name;
  const char* renderer;
};

inline void PrintTo(const RendererCase& c, std::ostream* out) {
  *out << c.name;
}

inline const RendererCase kBothRenderers[] = {{"Software", "software"}, {"Gl", "opengl"}};

class WindowFramesTest : public ::testing::TestWithParam<RendererCase> {
 protected:
  explicit WindowFramesTest(const char* folder_name) : folder(folder_name) {}

  void SetUp() override {
    setenv("SDL_RENDER_DRIVER", GetParam().renderer, 1);
    SdlPlatformOptions options;
    options.headless = true;
    options.window_size = {800, 480};
    options.data_folder = folder.path() / "data";
    options.seed = 1;
    options.log_sink = [this](std::string_view line) { on_log(line); };
    platform = std::make_unique<SdlPlatform>(options);
    unsetenv("SDL_RENDER_DRIVER");
    if (platform->window().renderer_name() != GetParam().renderer)
      GTEST_SKIP() << "no " << GetParam().renderer << " renderer here";
    scene = std::make_unique<Scene>(*platform);
  }

  /// Each line the platform logs.
  virtual void on_log(std::string_view) {}

  TempFolder folder;
  std::unique_ptr<SdlPlatform> platform;
  std::unique_ptr<Scene> scene;
};

}  // namespace corvina::testing
