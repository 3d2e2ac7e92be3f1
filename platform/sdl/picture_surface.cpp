#include "platform/sdl/picture_surface.h"

#include <SDL.h>

#include <variant>

#include "engine/file_reading.h"

namespace corvina {

PictureSurface::PictureSurface(const std::string& file, int max_side) {
  // Cursors and the icon are small; one that is no file, or far too large, is refused unread.
  const FileRead read = read_regular_file(file, size_t{16} << 20);
  if (!read.read()) {
    error_ = read.problem.empty() ? "it is gone" : read.problem;
    return;
  }
  auto decoded = builtin_picture_decoder().decode(read.bytes, max_side);
  if (auto* why = std::get_if<std::string>(&decoded)) {
    error_ = std::move(*why);
    return;
  }
  picture_ = std::move(std::get<DecodedPicture>(decoded));
  surface_ =
      SDL_CreateRGBSurfaceWithFormatFrom(picture_.rgba.data(), picture_.width, picture_.height, 32,
                                         picture_.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) error_ = SDL_GetError();
}

PictureSurface::~PictureSurface() {
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace corvina
