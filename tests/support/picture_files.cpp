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

// A deflate stream with fixed codes: bits go in from the lowest, codes from their top bit.
class DeflateBits {
 public:
  void bits(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) put((value >> i) & 1u);
  }
  void code(uint32_t value, int length) {
    for (int i = length - 1; i >= 0; --i) put((value >> i) & 1u);
  }
  std::string finish() {
    if (filled_) out_ += static_cast<char>(byte_);
    return out_;
  }

 private:
  void put(uint32_t bit) {
    byte_ |= bit << filled_;
    if (++filled_ == 8) {
      out_ += static_cast<char>(byte_);
      byte_ = 0;
      filled_ = 0;
    }
  }
  std::string out_;
  uint32_t byte_ = 0;
  int filled_ = 0;
};

std::string png_that_unpacks_beyond_its_picture() {
  // One zero byte, then copies of 258 bytes from one back, to 60 MiB: 13 bits a copy.
  DeflateBits deflate;
  deflate.bits(1, 1);     // the last block
  deflate.bits(1, 2);     // with fixed codes
  deflate.code(0x30, 8);  // literal 0
  for (size_t made = 1; made < (60u << 20); made += 258) {
    deflate.code(0xC5, 8);  // length 258
    deflate.code(0, 5);     // distance 1
  }
  deflate.code(0, 7);  // end of block
  std::string zlib("\x78\x01", 2);
  zlib += deflate.finish();
  put_32(zlib, 0);  // the decoder does not check the sum
  std::string png("\x89PNG\r\n\x1A\n", 8);
  // Chunk checksums are left at zero: the decoder does not read them.
  png +=
      std::string("\x00\x00\x00\x0DIHDR\x00\x00\x00\x10\x00\x00\x00\x10\x08\x02\x00\x00\x00", 21);
  put_32(png, 0);
  put_32(png, static_cast<uint32_t>(zlib.size()));
  png += "IDAT" + zlib;
  put_32(png, 0);
  png += std::string("\x00\x00\x00\x00IEND\xAE\x42\x60\x82", 12);
  return png;
}

}  // namespace corvina::test_support
