#include "platform/sdl/desktop_loop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/node.h"
#include "engine/scene.h"
#include "platform/sdl/desktop_input.h"
#include "platform/sdl/desktop_screen_grabber.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"

namespace corvina {

namespace {

constexpr double kMaxStep = 0.1;

double seconds_since(Uint64 start) {
  return static_cast<double>(SDL_GetPerformanceCounter() - start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// What the frames after the first may spend on loading pictures ahead of their first use.
constexpr double kPreloadBudget = 0.004;

// Every picture the scene's nodes show, switched on or not, in tree order.
void queue_pictures(const Node& n, TextureCache& textures) {
  if (const Sprite* s = n.sprite()) textures.preload(s->texture.full_path);
  if (const Image* i = n.image()) textures.preload(i->texture.full_path);
  if (const RawImage* r = n.raw_image()) textures.preload(r->texture.full_path);
  for (int i = 0; i < n.child_count(); ++i) queue_pictures(*n.child(i), textures);
}

int refresh_rate(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

}  // namespace

DesktopFrames::DesktopFrames(Scene& scene, SdlPlatform& platform, Redraw redraw)
    : scene_(scene),
      platform_(platform),
      renderer_(std::make_unique<SceneRenderer>(
          platform.window().renderer(),
          [&platform](std::string_view line) { platform.log_warning(line); })),
      grabber_(std::make_unique<DesktopScreenGrabber>()),
      redraw_(redraw) {
  // A capture is read back only when it is written: the scene is drawn again as it stands.
  grabber_->set_frame_source([this](Pixels& into) {
    renderer_->draw(scene_);
    return read_output(platform_.window().renderer(), into);
  });
  platform_.set_screen_grabber(grabber_.get());
}

DesktopFrames::~DesktopFrames() {
  platform_.set_screen_grabber(nullptr);
}

bool DesktopFrames::run(float dt) {
  if (renderer_->textures().queued() > 0) renderer_->textures().load_queued(kPreloadBudget);
  if (pump_events(platform_, scene_)) on_screen_.forget();
  if (platform_.quit_requested()) return false;
  scene_.step(dt);
  if (platform_.quit_requested()) return false;
  SDL_Renderer* renderer = platform_.window().renderer();
  const std::vector<Paint> paints = renderer_->paints(scene_);
  const CursorChoice& cursor = platform_.cursor();
  DrawnPointer pointer;
  if (cursor.mode == CursorMode::force_software)
    pointer = {true, cursor.image.full_path, cursor.hot_spot, scene_.input().pointer_screen()};
  const Vec2 size = scene_.camera().screen_size();
  if (redraw_ == Redraw::on_change && on_screen_.same(paints, pointer, size)) {
    // The screen shows this frame already; a capture waiting for it takes it as it stands.
    grabber_->frame_drawn();
    ++unchanged_;
    return true;
  }
  renderer_->draw(scene_, paints);
  grabber_->frame_drawn();
  if (pointer.shown) renderer_->draw_pointer(cursor.image, cursor.hot_spot, pointer.at);
  SDL_RenderPresent(renderer);
  if (redraw_ == Redraw::on_change) on_screen_.keep(paints, pointer, size);
  // The first frame waited only for its own pictures; the others follow a few a frame, so that
  // nothing stands between the first present and the screen. They are gathered once the
  // second frame is drawn: it began by building what the scene left for after the first.
  if (++presented_ == 2) queue_pictures(scene_.root(), renderer_->textures());
  return true;
}

int DesktopFrames::pictures_to_load() const {
  return renderer_->textures().queued();
}

int DesktopFrames::pictures_loaded() const {
  return renderer_->textures().loaded();
}

PacedFrames::PacedFrames(Scene& scene, SdlPlatform& platform, Redraw redraw)
    : frames_(std::make_unique<DesktopFrames>(scene, platform, redraw)),
      pacer_(refresh_rate(platform.window().window())),
      last_(SDL_GetPerformanceCounter()),
      dt_(pacer_.period()) {}

PacedFrames::~PacedFrames() = default;

bool PacedFrames::run() {
  return frames_->run(static_cast<float>(dt_));
}

void PacedFrames::wait() {
  if (const int wait = pacer_.wait_ms(seconds_since(last_)); wait > 0)
    SDL_Delay(static_cast<Uint32>(wait));
  dt_ = std::min(seconds_since(last_), kMaxStep);
  last_ = SDL_GetPerformanceCounter();
}

int run_desktop(Scene& scene, SdlPlatform& platform) {
  platform.window().show();
  PacedFrames loop(scene, platform);
  bool on_screen = false;
  while (loop.run()) {
    if (!on_screen && loop.frames().presented() > 0) {
      on_screen = true;
      platform.log("desktop: first frame on screen");
      // Only now: trying for a sound device can take a tenth of a second.
      SdlAudio& audio = platform.sdl_audio();
      audio.open();
      platform.log("desktop: audio " + (audio.mixing() ? audio.driver() : std::string("none")));
    }
    loop.wait();
  }
  return 0;
}

}  // namespace corvina
