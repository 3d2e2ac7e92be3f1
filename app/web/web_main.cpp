// The game in a browser page: the web platform, the canvas renderer and the browser's fetch,
// one frame per animation frame of the page. The page (web/index.html) hands pointer presses,
// the keys and its domain in through the exported functions below.

#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "app/game_setup.h"
#include "app/web/web_game.h"
#include "core/global.h"
#include "core/web_page.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "platform/dom_keys.h"
#include "platform/http/web_fetch_transport.h"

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
EM_JS(void, corvina_js_failed, (), { if (Module.corvinaFailed) Module.corvinaFailed(); });
EM_JS(void, corvina_js_phase, (const char* phase),
      { if (Module.corvinaPhase) Module.corvinaPhase(UTF8ToString(phase)); });
// clang-format on

namespace corvina {

namespace {

constexpr double kMaxStep = 0.1;
constexpr float kFrameSeconds = 1.0f / 60;

WebGame* game = nullptr;

bool showing(Scene& scene, std::string_view child) {
  const Node* n = scene.root().find_child(child);
  return n && n->active_in_hierarchy();
}

// Where the player is, for the page's host: at the title, in a game, or at its end.
const char* phase_of(Scene& scene) {
  if (showing(scene, "GameComplete")) return "ended";
  if (showing(scene, "Title")) return "title";
  return "playing";
}

void tell_phase() {
  const char* phase = phase_of(*game->scene);
  if (phase == game->phase) return;
  game->phase = phase;
  corvina_js_phase(phase);
}

void frame() {
  const double start = emscripten_get_now();
  const double dt = std::min((start - game->last_frame_ms) / 1000, kMaxStep);
  game->last_frame_ms = start;
  // The first frame is the game's first step on either clock, as on the desktop.
  if (game->frames_drawn == 0)
    game->step(kFrameSeconds);
  else if (!game->manual_clock && !game->held)
    game->step(static_cast<float>(dt));
  game->renderer.draw(*game->scene);
  game->record_frame_work(emscripten_get_now() - start);
  if (game->frames_drawn++ == 0) corvina_js_first_frame();
  tell_phase();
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

void WebGame::step(float seconds) {
  try {
    scene->step(seconds);
  } catch (const LoadError& e) {
    // A part of the scene built after the first frame was refused: the game stops there and
    // the page says so, as for a scene refused before it started.
    platform.log_warning(e.what());
    emscripten_cancel_main_loop();
    corvina_js_failed();
    return;
  }
  clock_seconds += seconds;
}

void WebGame::advance(float seconds) {
  const int frames = std::max(1, static_cast<int>(seconds / kFrameSeconds + 0.5f));
  for (int i = 0; i < frames; ++i) step(kFrameSeconds);
}

void WebGame::hold(bool on) {
  // The time the page spent hidden is no step of the game's.
  if (held && !on) last_frame_ms = emscripten_get_now();
  // A key let go while the game was held never reaches it: Space is up when it goes on.
  if (on) scene->input().set_key_held(Key::highlight, false);
  held = on;
}

}  // namespace corvina

using corvina::game;

extern "C" {

/// A pointer event in design pixels: 0 press, 1 move, 2 release.
EMSCRIPTEN_KEEPALIVE void corvina_pointer(int kind, float x, float y) {
  if (!game || game->held) return;
  const auto k = kind == 0   ? corvina::PointerEvent::Kind::press
                 : kind == 2 ? corvina::PointerEvent::Kind::release
                             : corvina::PointerEvent::Kind::move;
  game->scene->input().push_pointer({k, {x, y}});
}

/// Space let go in another window: the page's blur lets the highlight go (1 down, 0 up).
/// Letting go always reaches the game, held or not, so that no highlight outlasts the key.
EMSCRIPTEN_KEEPALIVE void corvina_highlight_key(int down) {
  if (!game || (down && game->held)) return;
  game->scene->input().set_key_held(corvina::Key::highlight, down != 0);
}

/// A key going down (down 1) or up (0), by the browser's name for it; 1 when the game took it.
EMSCRIPTEN_KEEPALIVE int corvina_key(const char* key, int shift, int down) {
  // A key let go always reaches the game, held or not, so that no highlight outlasts Space.
  if (!game || !key || (down && game->held)) return 0;
  return corvina::push_dom_key(game->scene->input(), key, shift != 0, down != 0) ? 1 : 0;
}

/// 1 while the page is hidden or its host has paused the game, 0 when it plays.
EMSCRIPTEN_KEEPALIVE void corvina_hold(int on) {
  if (game) game->hold(on != 0);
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
    game->scene =
        load_scene(scene_path, game->platform, game_behaviours(), LaterParts::after_first_frame);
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
