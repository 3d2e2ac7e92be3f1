#include "platform/sdl/frame_capture.h"

#include <SDL.h>

#include "platform/sdl/png_file.h"

namespace corvina {

Pixels::Rgba Pixels::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  const size_t i =
      (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool read_output(SDL_Renderer* renderer, Pixels& into) {
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(renderer, &lw, &lh);
  SDL_RenderSetLogicalSize(renderer, 0, 0);
  int w = 0, h = 0;
  bool ok = SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0;
  if (ok) {
    into.width = w;
    into.height = h;
    // resize() keeps the capacity, and the read overwrites every byte.
    into.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, into.rgba.data(), w * 4) ==
         0;
  }
  if (!ok) {
    into.width = into.height = 0;
    into.rgba.clear();
  }
  if (lw > 0 && lh > 0) SDL_RenderSetLogicalSize(renderer, lw, lh);
  return ok;
}

Pixels read_output(SDL_Renderer* renderer) {
  Pixels out;
  read_output(renderer, out);
  return out;
}

bool write_png(const Pixels& pixels, const std::filesystem::path& file, std::string* error) {
  if (pixels.empty()) {
    if (error) *error = "nothing was read from the renderer";
    return false;
  }
  std::string why;
  const bool ok =
      write_png_file(file, pixels.width, pixels.height, pixels.rgba.data(), pixels.width * 4, why);
  if (!ok && error) *error = why;
  return ok;
}

}  // namespace corvina
