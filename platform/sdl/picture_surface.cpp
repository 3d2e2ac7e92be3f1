#include "platform/sdl/picture_surface.h"

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <variant>

namespace corvina {

PictureSurface::PictureSurface(const std::string& file, int max_side) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error_ = "cannot open the file";
    return;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto decoded = builtin_picture_decoder().decode(bytes, max_side);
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
