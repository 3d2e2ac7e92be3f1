#pragma once
// The game on the desktop: one window, one frame after another until the player closes it.

#include <memory>

namespace corvina {

class Scene;
class SdlPlatform;
class SceneRenderer;
class DesktopScreenGrabber;

/// The frames of the game in the platform's window: each takes the pending events, steps the
/// scene, draws it and presents it. While they run, the window's frames answer the game's
/// screen captures. The window loop runs them; the benchmarks time them.
class DesktopFrames {
 public:
  DesktopFrames(Scene& scene, SdlPlatform& platform);
  ~DesktopFrames();
  DesktopFrames(const DesktopFrames&) = delete;
  DesktopFrames& operator=(const DesktopFrames&) = delete;

  /// One frame that steps the scene by `dt` seconds. False, with nothing drawn, once the
  /// player or the game has asked to quit.
  bool run(float dt);
  int presented() const { return presented_; }
  /// Pictures of the scene still to be loaded ahead of their first use. The first frame
  /// loads only what it shows; after it, every picture of the scene is queued, and each frame
  /// after it begins by loading some for up to 4 ms.
  int pictures_to_load() const;
  int pictures_loaded() const;

 private:
  Scene& scene_;
  SdlPlatform& platform_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<DesktopScreenGrabber> grabber_;
  int presented_ = 0;
};

/// Shows the platform's window and runs the scene in it, frame after frame, each stepped by
/// the time since the previous one (at most 0.1 s, so a stall does not make tweens jump) and
/// paced to the display's refresh (frame_pacer.h). Logs "desktop: first frame on screen" once
/// the first frame has been presented. Returns 0 when the window is closed or the game asks
/// to quit.
int run_desktop(Scene& scene, SdlPlatform& platform);

}  // namespace corvina
