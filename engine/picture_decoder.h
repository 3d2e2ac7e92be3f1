#pragma once
// Turning picture files into pixels. The drawing layer draws a picture only as this decoder
// makes it, so a check that decodes with it agrees with what will be drawn: a file it refuses
// is never shown, and one it takes (bytes after the end marker included) can be.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvina {

/// A decoded picture: rows from the top, four bytes (red, green, blue, alpha) a pixel.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;
  /// The first frame of a PNG, JPEG or GIF file, or the reason it cannot be drawn. A picture
  /// wider or taller than max_side is refused before its pixels are made, and no step of the
  /// decoding may take more memory than a picture of max_side x max_side needs, whatever its
  /// header claims.
  virtual std::variant<DecodedPicture, std::string> decode(std::string_view bytes,
                                                           int max_side) const = 0;
};

/// The decoder every backend uses unless it brings its own: needs no window library, so the
/// headless and web builds decode exactly as the desktop draws. stb_image, in
/// platform/pictures/stb_picture_decoder.cpp.
const PictureDecoder& builtin_picture_decoder();

}  // namespace corvina
