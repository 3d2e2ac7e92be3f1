#include "platform/sdl/desktop_screen_grabber.h"

#include <SDL.h>

#include "platform/sdl/png_file.h"

#include <algorithm>

namespace corvina {

int DesktopScreenGrabber::request(int width, int height) {
  const int ticket = next_ticket_++;
  requests_.push_back(Request{ticket, width, height, true});
  return ticket;
}

ScreenGrabber::State DesktopScreenGrabber::poll(int ticket, CapturedPicture& out) {
  const auto it = std::lower_bound(requests_.begin(), requests_.end(), ticket,
                                   [](const Request& r, int wanted) { return r.ticket < wanted; });
  if (it == requests_.end() || it->ticket != ticket) return State::failed;
  const Request r = *it;
  if (r.waiting) return State::pending;
  requests_.erase(it);
  out = CapturedPicture{.texture = {}, .width = r.width, .height = r.height};
  return State::done;
}

void DesktopScreenGrabber::frame_drawn() {
  drawn_ = true;
  for (Request& r : requests_) r.waiting = false;
}

bool DesktopScreenGrabber::write_png(const CapturedPicture& picture,
                                     const std::filesystem::path& file, std::string& problem) {
  if (!drawn_) {
    problem = "no frame has been drawn yet";
    return false;
  }
  ++readbacks_;
  if (!source_ || !source_(buffer_)) {
    problem = "the frame cannot be read back from the renderer";
    return false;
  }
  SDL_Surface* frame =
      SDL_CreateRGBSurfaceWithFormatFrom(buffer_.rgba.data(), buffer_.width, buffer_.height, 32,
                                         buffer_.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* scaled =
      SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32);
  bool ok = frame && scaled;
  if (ok) {
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    ok = SDL_BlitScaled(frame, nullptr, scaled, nullptr) == 0;
  }
  if (!ok)
    problem = SDL_GetError();
  else
    ok = write_png_file(file, scaled->w, scaled->h, static_cast<const uint8_t*>(scaled->pixels),
                        scaled->pitch, problem);
  if (scaled) SDL_FreeSurface(scaled);
  if (frame) SDL_FreeSurface(frame);
  return ok;
}

}  // namespace corvina
