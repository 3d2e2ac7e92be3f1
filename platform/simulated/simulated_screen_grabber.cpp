#include "platform/simulated/simulated_screen_grabber.h"

#include <algorithm>

#include "engine/platform.h"

namespace corvina {

void SimulatedScreenGrabber::log(const std::string& line) {
  host_.log("screen capture: " + line);
}

int SimulatedScreenGrabber::request(int width, int height) {
  const int ticket = next_ticket_++;
  pending_.push_back(Ticket{ticket, {width, height}});
  if (width != last_logged_.width || height != last_logged_.height) {
    last_logged_ = {width, height};
    log(std::to_string(width) + " x " + std::to_string(height) + " requested");
  }
  return ticket;
}

ScreenGrabber::State SimulatedScreenGrabber::poll(int ticket, CapturedPicture& out) {
  const auto it = std::lower_bound(pending_.begin(), pending_.end(), ticket,
                                   [](const Ticket& t, int wanted) { return t.ticket < wanted; });
  if (it == pending_.end() || it->ticket != ticket) return State::failed;
  if (holding_) return State::pending;
  const Pending asked = it->asked;
  pending_.erase(it);
  if (failing_) return State::failed;
  out = CapturedPicture{.texture = {}, .width = asked.width, .height = asked.height};
  return State::done;
}

bool SimulatedScreenGrabber::write_png(const CapturedPicture& picture,
                                       const std::filesystem::path& file, std::string& problem) {
  written_.push_back(file);
  log("would write " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
      " to " + file.string());
  problem.clear();
  return true;
}

}  // namespace corvina
