#include "platform/sdl/screenshot.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform.h"
#include "engine/scene.h"
#include "platform/sdl/frame_capture.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/scene_renderer.h"

namespace corvina {

namespace {

// One canvas for every screenshot of the process: making a renderer costs far more than a
// frame, and its picture cache serves the next screenshot of the same scene.
struct ScreenshotContext {
  explicit ScreenshotContext(Vec2 size)
      : canvas(size), renderer(canvas.renderer(), [this](std::string_view line) { warn(line); }) {}
  void warn(std::string_view line) {
    if (platform) platform->log_warning(line);
  }
  Platform* platform = nullptr;  // of the scene being drawn, for the renderer's warnings
  OffscreenCanvas canvas;
  SceneRenderer renderer;
};

std::unique_ptr<ScreenshotContext>& context() {
  static std::unique_ptr<ScreenshotContext> instance;
  return instance;
}

}  // namespace

bool write_screenshot(Scene& scene, const std::filesystem::path& png) {
  Platform& platform = scene.platform();
  const Vec2 size = scene.camera().screen_size();
  auto& ctx = context();
  try {
    if (!ctx || ctx->canvas.size() != size) {
      ctx.reset();
      ctx = std::make_unique<ScreenshotContext>(size);
    }
  } catch (const std::runtime_error& e) {
    platform.log_warning(std::string("screenshot: ") + e.what());
    return false;
  }
  ctx->platform = &platform;
  ctx->renderer.draw(scene);
  std::string error;
  const bool ok = write_png(read_output(ctx->canvas.renderer()), png, &error);
  ctx->platform = nullptr;
  if (!ok) platform.log_warning("screenshot: cannot write " + png.string() + ": " + error);
  return ok;
}

int render_first_frame_png(Scene& scene, const std::filesystem::path& png, int frames) {
  for (int i = 0; i < frames; ++i) scene.step(1.0f / 60);
  return write_screenshot(scene, png) ? 0 : 1;
}

}  // namespace corvina
