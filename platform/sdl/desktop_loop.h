#pragma once
// The game on the desktop: one window, one frame after another until the player closes it.

#include <memory>

#include "engine/render/painted_frame.h"
#include "platform/sdl/frame_pacer.h"

namespace corvina {

class Scene;
class SdlPlatform;
class SceneRenderer;
class DesktopScreenGrabber;

/// Whether a frame that would show what the screen shows already is drawn all the same.
enum class Redraw {
  every_frame,  ///< Always drawn and presented (the benchmarks' frames).
  on_change,    ///< Drawn and presented only when the picture changes: a still window's
                ///< frames cost only the scene's step and working out its paints.
};

/// The frames of the game in the platform's window: each takes the pending events, steps the
/// scene, draws it and presents it. While they run, the window's frames answer the game's
/// screen captures. The window loop runs them; the benchmarks time them.
class DesktopFrames {
 public:
  DesktopFrames(Scene& scene, SdlPlatform& platform, Redraw redraw = Redraw::every_frame);
  ~DesktopFrames();
  DesktopFrames(const DesktopFrames&) = delete;
  DesktopFrames& operator=(const DesktopFrames&) = delete;

  /// One frame that steps the scene by `dt` seconds. False, with nothing drawn, once the
  /// player or the game has asked to quit.
  bool run(float dt);
  /// Frames drawn and presented; with Redraw::on_change, those run beside them that showed
  /// nothing new and were not drawn.
  int presented() const { return presented_; }
  int unchanged() const { return unchanged_; }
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
  Redraw redraw_;
  PaintedFrame on_screen_;
  int presented_ = 0;
  int unchanged_ = 0;
};

/// Frame after frame in the window, each stepped by the time since the previous one (at most
/// 0.1 s, so a stall does not make tweens jump) and paced to the display's refresh
/// (frame_pacer.h). Unless told otherwise, a frame is drawn only when the picture changes.
class PacedFrames {
 public:
  PacedFrames(Scene& scene, SdlPlatform& platform, Redraw redraw = Redraw::on_change);
  ~PacedFrames();
  /// One frame, then the wait for the rest of its refresh period. False, with nothing
  /// drawn, once the player or the game has asked to quit.
  bool next() { return run() && (wait(), true); }
  /// The same in two halves, for a caller with something to do in between.
  bool run();
  void wait();
  const DesktopFrames& frames() const { return *frames_; }

 private:
  std::unique_ptr<DesktopFrames> frames_;
  FramePacer pacer_;
  unsigned long long last_;  // performance counter at the previous frame's start
  double dt_;
};

/// Shows the platform's window and runs the scene in it (PacedFrames). Logs "desktop: first
/// frame on screen" once the first frame has been presented. Returns 0 when the window is closed or
/// the game asks to quit.
int run_desktop(Scene& scene, SdlPlatform& platform);

}  // namespace corvina
