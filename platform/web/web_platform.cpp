#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <cstdio>
#include <random>
#include <string>

// clang-format off
EM_JS(int, corvina_js_create_player, (), { return Module.corvina.createPlayer(); });
EM_JS(void, corvina_js_set_clip, (int id, const char* path),
      { Module.corvina.setClip(id, UTF8ToString(path)); });
EM_JS(void, corvina_js_set_volume, (int id, float v), { Module.corvina.setVolume(id, v); });
EM_JS(void, corvina_js_set_loop, (int id, int loop), { Module.corvina.setLoop(id, loop); });
EM_JS(void, corvina_js_play, (int id), { Module.corvina.play(id); });
EM_JS(void, corvina_js_stop, (int id), { Module.corvina.stop(id); });
EM_JS(int, corvina_js_is_playing, (int id), { return Module.corvina.isPlaying(id); });
EM_JS(void, corvina_js_set_paused, (int paused), { Module.corvina.setPaused(paused); });
EM_JS(void, corvina_js_set_master_volume, (float v), { Module.corvina.setMasterVolume(v); });
EM_JS(void, corvina_js_call_page, (const char* name),
      { Module.corvina.callPage(UTF8ToString(name)); });
EM_JS(void, corvina_js_run_script, (const char* text),
      { Module.corvina.runScript(UTF8ToString(text)); });
EM_JS(void, corvina_js_restart, (), { Module.corvina.restart(); });
EM_JS(int, corvina_js_fullscreen, (), { return Module.corvina.fullscreen(); });
EM_JS(void, corvina_js_set_fullscreen, (int on), { Module.corvina.setFullscreen(on); });
EM_JS(int, corvina_js_can_fullscreen, (), { return Module.corvina.canFullscreen(); });
EM_JS(void, corvina_js_set_cursor, (const char* path, float x, float y),
      { Module.corvina.setCursor(UTF8ToString(path), x, y); });
// clang-format on

namespace corvina {

int WebAudio::create_player() {
  return corvina_js_create_player();
}
void WebAudio::set_clip(int player, const AudioClip& clip) {
  corvina_js_set_clip(player, clip.full_path.c_str());
}
void WebAudio::set_volume(int player, float volume) {
  corvina_js_set_volume(player, volume);
}
void WebAudio::set_loop(int player, bool loop) {
  corvina_js_set_loop(player, loop ? 1 : 0);
}
void WebAudio::play(int player) {
  corvina_js_play(player);
}
void WebAudio::stop(int player) {
  corvina_js_stop(player);
}
bool WebAudio::playing(int player) const {
  return corvina_js_is_playing(player) != 0;
}
void WebAudio::set_paused(bool paused) {
  paused_ = paused;
  corvina_js_set_paused(paused ? 1 : 0);
}
void WebAudio::set_master_volume(float volume) {
  corvina_js_set_master_volume(volume);
}

void WebPage::call(std::string_view function) {
  corvina_js_call_page(std::string(function).c_str());
}

void WebPage::open_new_tab(std::string_view address) {
  corvina_js_run_script(new_tab_script_(address).c_str());
}

WebPlatform::WebPlatform(WebPage::NewTabScript new_tab_script)
    : random_(std::random_device{}()), page_(std::move(new_tab_script)) {}

int WebPlatform::random_int(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(random_);
}

void WebPlatform::open_url(std::string_view address) {
  page_.open_new_tab(address);
}

void WebPlatform::restart() {
  note_restart();
  corvina_js_restart();
}

bool WebPlatform::fullscreen() const {
  return corvina_js_fullscreen() != 0;
}

void WebPlatform::set_fullscreen(bool on) {
  corvina_js_set_fullscreen(on ? 1 : 0);
}

bool WebPlatform::can_fullscreen() const {
  return corvina_js_can_fullscreen() != 0;
}

void WebPlatform::log(std::string_view line) {
  // Standard output is the browser console, a line at a time.
  std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stdout);
}

void WebPlatform::log_warning(std::string_view line) {
  log("Warning: " + std::string(line));
}

void WebPlatform::set_cursor(const Texture& image, Vec2 hot_spot, CursorMode) {
  // The page draws the system pointer; a forced software cursor is the same picture there.
  corvina_js_set_cursor(image.full_path.c_str(), hot_spot.x, hot_spot.y);
}

}  // namespace corvina
