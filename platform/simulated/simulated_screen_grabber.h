#pragma once
// The screen grabber of every run without a phone: no picture is read. Each request logs one
// line starting "screen capture: " and is ready at its first poll with a picture of the asked
// size and no file, unless a test or a headless script makes the captures fail or stay pending.
// Writing a picture logs one line and writes nothing, since there are no pixels.

#include <string>
#include <vector>

#include "engine/screen_capture/screen_grabber.h"

namespace corvina {

class Platform;

class SimulatedScreenGrabber final : public ScreenGrabber {
 public:
  /// Nothing asked yet; the log lines go to `host`'s log.
  explicit SimulatedScreenGrabber(Platform& host) : host_(host) {}
  SimulatedScreenGrabber(const SimulatedScreenGrabber&) = delete;
  SimulatedScreenGrabber& operator=(const SimulatedScreenGrabber&) = delete;

  int request(int width, int height) override;
  State poll(int ticket, CapturedPicture& out) override;
  bool write_png(const CapturedPicture& picture, const std::filesystem::path& file,
                 std::string& problem) override;

  /// From now on, requests end failed (a phone that refuses to read its screen).
  void set_failing(bool failing) { failing_ = failing; }
  /// From now on, requests stay pending until set back.
  void set_holding(bool holding) { holding_ = holding; }
  int requests() const { return next_ticket_ - 1; }
  /// The files asked to be written, in order.
  const std::vector<std::filesystem::path>& written() const { return written_; }

 private:
  void log(const std::string& line);

  struct Pending {
    int width = 0, height = 0;
  };
  struct Ticket {
    int ticket;
    Pending asked;
  };
  Platform& host_;
  bool failing_ = false;
  bool holding_ = false;
  int next_ticket_ = 1;
  // By ticket, rising: a room on show has one or two waiting, made and ended once a frame.
  std::vector<Ticket> pending_;
  std::vector<std::filesystem::path> written_;
  // A room on show asks for a capture every frame; only a new size is worth a log line.
  Pending last_logged_;
};

}  // namespace corvina
