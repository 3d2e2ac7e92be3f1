#pragma once
// A renderer that draws into memory, for screenshots and tests. On SDL's offscreen or dummy
// video driver it is a hidden window's renderer (accelerated where the driver offers one, so
// it draws as a real display does); when a driver for a real display is already running, where
// a hidden window's contents cannot be trusted, it is SDL's software renderer on a surface.

#include <memory>

#include "engine/math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace corvina {

class SdlWindow;
class VideoSubsystem;

class OffscreenCanvas {
 public:
  /// A canvas of `size` pixels that draws at that size as its logical size. Starts the video
  /// subsystem off screen if nobody has. Throws std::runtime_error when no renderer can be made.
  explicit OffscreenCanvas(Vec2 size);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  Vec2 size() const { return size_; }

 private:
  Vec2 size_;
  std::unique_ptr<VideoSubsystem> video_;
  std::unique_ptr<SdlWindow> window_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* software_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace corvina
