// The game in a browser page: the web platform, the canvas renderer and the browser's fetch,
// one frame per animation frame of the page. The page (web/index.html) hands pointer presses,
// the back key and its domain in through the exported functions below.

#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "app/web/web_game.h"
#include "core/global.h"
#include "core/web_page.h"
#include "platform/http/web_fetch_transport.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"

// clang-format off
EM_JS(char*, corvina_js_scene_path, (), {
  const path = Module.corvinaScene || '/assets/scene.json';
  const size = lengthBytesUTF8(path) + 1;
  const out = _malloc(size);
  stringToUTF8(path, out, size);
  return out;
});
EM_JS(void, corvina_js_started, (int ok), { if (Module.corvinaStarted) Module.corvinaStarted(ok); });
EM_JS(void, corvina_js_first_frame, (), { if (Module.corvinaFirstFrame) Module.corvinaFirstFrame(); });
// clang-format on

namespace corvina {

namespace {

constexpr double kMaxStep = 0.1;
constexpr float kFrameSeconds = 1.0f / 60;

WebGame* game = nullptr;

void frame() {
  const double start = emscripten_get_now();
  const double dt = std::min((start - game->last_frame_ms) / 1000, kMaxStep);
  game->last_frame_ms = start;
  // The first frame is the game's first step on either clock, as on the desktop.
  if (game->frames_drawn == 0)
    game->scene->step(kFrameSeconds);
  else if (!game->manual_clock)
    game->scene->step(static_cast<float>(dt));
  game->renderer.draw(*game->scene);
  game->record_frame_work(emscripten_get_now() - start);
  if (game->frames_drawn++ == 0) corvina_js_first_frame();
}

}  // namespace

WebGame* web_game() {
  return game;
}

void WebGame::record_frame_work(double ms) {
  work_total_ms += ms;
  work_max_ms = std::max(work_max_ms, ms);
  ++work_frames;
}

void WebGame::advance(float seconds) {
  const int frames = std::max(1, static_cast<int>(seconds / kFrameSeconds + 0.5f));
  for (int i = 0; i < frames; ++i) scene->step(kFrameSeconds);
}

}  // namespace corvina

using corvina::game;

extern "C" {

/// A pointer event in design pixels: 0 press, 1 move, 2 release.
EMSCRIPTEN_KEEPALIVE void corvina_pointer(int kind, float x, float y) {
  if (!game) return;
  const auto k = kind == 0   ? corvina::PointerEvent::Kind::press
                 : kind == 2 ? corvina::PointerEvent::Kind::release
                             : corvina::PointerEvent::Kind::move;
  game->scene->input().push_pointer({k, {x, y}});
}

EMSCRIPTEN_KEEPALIVE void corvina_back_key() {
  if (game) game->scene->input().push_key(corvina::Key::back);
}

/// The page tells the game its domain.
EMSCRIPTEN_KEEPALIVE void corvina_vessa_call(const char* domain) {
  if (!game) return;
  if (auto* global = game->scene->root().behaviour<corvina::Global>()) global->vessa_call(domain);
}

}  // extern "C"

int main() {
  using namespace corvina;
  static WebFetchTransport fetch;
  game = new WebGame(&web_page::new_tab_script);
  game->platform.set_http_transport(&fetch);
  char* path = corvina_js_scene_path();
  const std::string scene_path = path;
  free(path);
  try {
    game->scene = load_scene(scene_path, game->platform, game_behaviours());
  } catch (const std::exception& e) {
    game->platform.log(e.what());
    corvina_js_started(0);
    return 1;
  }
  game->scene->begin();
  game->last_frame_ms = emscripten_get_now();
  corvina_js_started(1);
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}
