#pragma once
// What the game can tell of a downloaded picture from its first bytes, before anything decodes
// it: which of the formats it takes and the size its header declares, so that a picture far
// too large is refused before it costs memory. Whether the file is whole is for the decoder to
// say (engine/picture_decoder.h). The bytes come from a server, so every read is
// bounds-checked and anything unexpected is refused with a reason for the log.

#include <string>
#include <string_view>
#include <variant>

namespace corvina {

struct PictureHeader {
  /// "png", "jpg" or "gif": the file name extension the picture is stored under.
  std::string format;
  int width = 0;
  int height = 0;
};

/// Pictures wider or taller than this are refused: an icon has no use for them, and a header
/// that claims more would have the renderer allocate for it.
inline constexpr int kMaxPictureSide = 2048;

/// The header of a PNG, JPEG or GIF file; otherwise the reason it is refused ("not a PNG, JPEG
/// or GIF picture", "truncated PNG", "4096 x 10 pixels, larger than 2048 x 2048").
std::variant<PictureHeader, std::string> read_picture_header(std::string_view bytes);

}  // namespace corvina
