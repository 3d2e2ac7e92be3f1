#pragma once
// The running game of the web build, for the functions the page calls.

#include <memory>

#include "engine/scene.h"
#include "platform/web/canvas_renderer.h"
#include "platform/web/web_platform.h"

namespace corvina {

struct WebGame {
  explicit WebGame(WebPage::NewTabScript new_tab_script) : platform(std::move(new_tab_script)) {}

  WebPlatform platform;
  std::unique_ptr<Scene> scene;
  CanvasRenderer renderer;
  double last_frame_ms = 0;
  /// Tests step the game themselves (corvina_advance) so that a script's waits are exact.
  bool manual_clock = false;
  /// While the page is hidden or its host has paused it, the game's clock stands still and
  /// presses and keys do not reach it.
  bool held = false;
  /// "title", "playing" or "ended", as last told to the page (a static string).
  const char* phase = nullptr;
  /// The seconds the game's clock has run.
  double clock_seconds = 0;
  long frames_drawn = 0;
  double work_total_ms = 0, work_max_ms = 0;
  long work_frames = 0;

  void record_frame_work(double ms);
  void step(float seconds);
  /// Holds or lets go the game's clock; a clock let go goes on from where it stood.
  void hold(bool on);
  /// Runs frames of 1/60 s for about `seconds` (at least one).
  void advance(float seconds);
};

/// The game once main() has made it; null before.
WebGame* web_game();

}  // namespace corvina
