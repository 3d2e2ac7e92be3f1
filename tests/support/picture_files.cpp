#include "tests/support/picture_files.h"

#include <cstdlib>
#include <vector>

#include "screens/solid_png.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace corvina::test_support {

namespace {

void append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<size_t>(size));
}

void put_32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

}  // namespace

std::string solid_jpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> rgb;
  for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), {r, g, b});
  std::string out;
  stbi_write_jpg_to_func(append, &out, width, height, 3, rgb.data(), 95);
  return out;
}

std::string one_pixel_gif(uint8_t r, uint8_t g, uint8_t b) {
  std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);  // 1 x 1, two colours
  gif += static_cast<char>(r);
  gif += static_cast<char>(g);
  gif += static_cast<char>(b);
  gif += std::string("\x00\x00\x00", 3);
  // The image: at (0, 0), 1 x 1; then its pixel, colour 0, as 2-bit codes.
  gif += std::string("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
  gif += std::string("\x02\x02\x44\x01\x00", 5);
  return gif + "\x3B";
}

std::string gif_with_an_image_beyond_its_screen() {
  std::string gif("GIF89a\x10\x00\x10\x00\x80\x00\x00", 13);  // 16 x 16, two colours
  gif += std::string("\xFF\xFF\xFF\x00\x00\x00", 6);
  gif += std::string("\x2C\x00\x00\x00\x00\x80\x3E\x80\x3E\x00", 10);  // 16000 x 16000
  gif += std::string("\x02\x02\x44\x01\x00", 5);
  return gif + "\x3B";
}

std::string png_with_corrupt_pixel_data() {
  std::string png = solid_png(4, 4, 10, 20, 30);
  // The stored block's length and its complement (bytes 44 to 47) no longer agree.
  png[46] = static_cast<char>(png[46] ^ 0x5A);
  return png;
}

std::string png_that_unpacks_beyond_its_picture() {
  std::vector<unsigned char> zeros(60u << 20, 0);
  int length = 0;
  unsigned char* zlib =
      stbi_zlib_compress(zeros.data(), static_cast<int>(zeros.size()), &length, 8);
  std::string png("\x89PNG\r\n\x1A\n", 8);
  // Chunk checksums are left at zero: the decoder does not read them.
  png +=
      std::string("\x00\x00\x00\x0DIHDR\x00\x00\x00\x10\x00\x00\x00\x10\x08\x02\x00\x00\x00", 21);
  put_32(png, 0);
  put_32(png, static_cast<uint32_t>(length));
  png += "IDAT";
  png.append(reinterpret_cast<const char*>(zlib), static_cast<size_t>(length));
  put_32(png, 0);
  STBIW_FREE(zlib);
  png += std::string("\x00\x00\x00\x00IEND\xAE\x42\x60\x82", 12);
  return png;
}

}  // namespace corvina::test_support
