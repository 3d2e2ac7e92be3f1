#pragma once
// Pictures of the screen as the player sees it, for the live capture that the close-up views
// measure their backdrop by. The platform hands it out (Platform::screen_grabber): the desktop
// window's frames while they run, a phone port's real grabber; every other run gets
// SimulatedScreenGrabber (simulated_screen_grabber.h), which draws nothing: each request logs
// one line and ends with a picture of the asked size and no pixels.
//
// Everything is called on the game thread. A request made during a frame pictures that frame
// once it has been drawn; the caller polls for the end.

#include <filesystem>
#include <string>

#include "engine/parts.h"

namespace corvina {

/// One finished capture: its picture (empty where the grabber keeps no file) and its size in
/// pixels.
struct CapturedPicture {
  Texture texture;
  int width = 0, height = 0;
};

class ScreenGrabber {
 public:
  enum class State { pending, done, failed };

  virtual ~ScreenGrabber() = default;
  /// Asks for a picture of the screen scaled to width x height pixels (both at least 1); the
  /// returned ticket is polled.
  virtual int request(int width, int height) = 0;
  /// Pending until the picture is ready; then done, with the picture in `out`, or failed. A
  /// ticket that has ended, or was never handed out, reads failed.
  virtual State poll(int ticket, CapturedPicture& out) = 0;
  /// Writes a finished picture as a PNG file; false, with the reason in `problem`, when it
  /// cannot. The caller names the file.
  virtual bool write_png(const CapturedPicture& picture, const std::filesystem::path& file,
                         std::string& problem) = 0;
};

}  // namespace corvina
