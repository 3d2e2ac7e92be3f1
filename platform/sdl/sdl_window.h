#pragma once
// The game's window and its renderer. The renderer works at the design size (the logical
// size): SDL scales that uniformly into whatever size the window has, with black bars where
// the aspect differs, and maps mouse coordinates back through the same letterbox.

#include <filesystem>
#include <string>

#include "engine/math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace corvina {

class SdlWindow {
 public:
  /// A resizable window of the given size in screen pixels, hidden until show(), drawing at
  /// `logical` pixels. Asks for an accelerated renderer with vsync and falls back to the
  /// software renderer. Throws std::runtime_error when neither can be made. Needs the video
  /// subsystem.
  SdlWindow(const std::string& title, Vec2 size, Vec2 logical);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  /// Whether the renderer says presenting waits for the display's refresh. Some say so and do
  /// not wait, so the loop goes by the time it measures instead (frame_pacer.h).
  bool vsync() const { return vsync_; }
  /// The renderer SDL gave ("opengl", "software", ...).
  const std::string& renderer_name() const { return renderer_name_; }

  /// Shows the picture in `png` as the window's icon (the task bar's, the title bar's). False,
  /// with the reason in `error`, when the file cannot be read or decoded.
  bool set_icon(const std::filesystem::path& png, std::string& error);

  void show();
  /// Takes the window off the screen at once, before a slower teardown.
  void hide();
  /// Switches between the window and fullscreen at the desktop's resolution; the letterbox
  /// keeps the picture's aspect either way.
  void toggle_fullscreen();
  bool fullscreen() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  std::string renderer_name_;
};

}  // namespace corvina
