#pragma once
// Reading back what the renderer has drawn, and writing it as PNG.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/parts.h"

struct SDL_Renderer;

namespace corvina {

/// An RGBA picture, 8 bits a channel, rows top to bottom.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  bool empty() const { return rgba.empty(); }
  /// The colour at (x, y), channels 0 to 255; transparent black outside the picture.
  struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
  };
  Rgba at(int x, int y) const;
};

/// The whole output as drawn so far, letterbox bars included. Call it before presenting: what
/// a presented frame leaves behind is undefined. The renderer's logical size is lifted for the
/// read, which otherwise covers only the design area, and put back. Empty on failure.
Pixels read_output(SDL_Renderer* renderer);
/// The same into `into`, whose memory is reused when the output keeps its size; false, with
/// `into` empty, on failure.
bool read_output(SDL_Renderer* renderer, Pixels& into);

/// Writes the picture as a PNG file; false, with the reason in `error`, when it cannot.
bool write_png(const Pixels& pixels, const std::filesystem::path& file, std::string* error);

}  // namespace corvina
