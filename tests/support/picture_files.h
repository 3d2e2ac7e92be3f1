#pragma once
// Picture files for the tests of the picture decoder and of the pictures the game downloads:
// whole ones of each format, and the damaged and hostile kinds a server may send.

#include <cstdint>
#include <string>

namespace corvina::test_support {

/// A JPEG of one colour, width x height, as an encoder writes it.
std::string solid_jpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b);
/// A GIF of one pixel in (r, g, b), its logical screen 1 x 1.
std::string one_pixel_gif(uint8_t r, uint8_t g, uint8_t b);
/// A GIF whose logical screen is 16 x 16 and whose one image claims 16000 x 16000 pixels.
std::string gif_with_an_image_beyond_its_screen();
/// A PNG with good header and end whose pixel data cannot be unpacked.
std::string png_with_corrupt_pixel_data();
/// A 16 x 16 PNG whose pixel data unpacks to 60 MiB.
std::string png_that_unpacks_beyond_its_picture();

}  // namespace corvina::test_support
