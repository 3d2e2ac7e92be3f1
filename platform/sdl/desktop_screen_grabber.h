#pragma once
// The desktop window's screen grabber. A request is answered by the next frame drawn; the
// renderer shows pictures from files only, so a finished capture carries its size and no
// texture, and nothing is read back for it: a room on show asks for a capture every frame and
// only ever uses its size. Writing a capture is what needs pixels: then the frame source draws
// the scene as it stands and reads it back into one buffer, kept for the next write, and the
// picture is scaled to the capture's size.

#include <functional>
#include <vector>

#include "engine/screen_capture/screen_grabber.h"
#include "platform/sdl/frame_capture.h"

namespace corvina {

class DesktopScreenGrabber final : public ScreenGrabber {
 public:
  /// Draws the frame as it stands into the renderer and reads it back into `into`; false
  /// when it cannot.
  using FrameSource = std::function<bool(Pixels& into)>;
  void set_frame_source(FrameSource source) { source_ = std::move(source); }

  int request(int width, int height) override;
  State poll(int ticket, CapturedPicture& out) override;
  bool write_png(const CapturedPicture& picture, const std::filesystem::path& file,
                 std::string& problem) override;

  /// A frame has been drawn: the requests waiting for it are done.
  void frame_drawn();
  /// How many times the frame source has been asked for pixels.
  int readbacks() const { return readbacks_; }

 private:
  struct Request {
    int ticket;
    int width, height;
    bool waiting;
  };
  FrameSource source_;
  int next_ticket_ = 1;
  std::vector<Request> requests_;  // by ticket, rising
  bool drawn_ = false;
  int readbacks_ = 0;
  Pixels buffer_;
};

}  // namespace corvina
