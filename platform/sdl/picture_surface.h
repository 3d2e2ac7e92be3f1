#pragma once
// A picture file decoded by the platform's decoder (platform/pictures) as an SDL surface over
// its pixels, for the SDL calls that take a surface: cursors and the window icon.

#include <string>

#include "engine/picture_decoder.h"

struct SDL_Surface;

namespace corvina {

class PictureSurface {
 public:
  /// Reads and decodes `file`; a picture wider or taller than max_side is refused.
  PictureSurface(const std::string& file, int max_side);
  ~PictureSurface();
  PictureSurface(const PictureSurface&) = delete;
  PictureSurface& operator=(const PictureSurface&) = delete;

  /// The picture, valid while this lives; null when it could not be made (see error()).
  SDL_Surface* surface() const { return surface_; }
  int width() const { return picture_.width; }
  int height() const { return picture_.height; }
  /// Why there is no surface.
  const std::string& error() const { return error_; }

 private:
  DecodedPicture picture_;
  SDL_Surface* surface_ = nullptr;
  std::string error_;
};

}  // namespace corvina
