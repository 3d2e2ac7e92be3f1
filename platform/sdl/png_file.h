#pragma once
// Writing the game's pictures (screenshots, captures) as PNG files, with stb_image_write.

#include <cstdint>
#include <filesystem>
#include <string>

namespace corvina {

/// Writes `width` x `height` pixels, four bytes (red, green, blue, alpha) each, rows from the
/// top `stride` bytes apart, as a PNG file. False, with the reason in `error`, when the file
/// cannot be written.
bool write_png_file(const std::filesystem::path& file, int width, int height, const uint8_t* rgba,
                    int stride, std::string& error);

}  // namespace corvina
