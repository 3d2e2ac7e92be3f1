#include "screens/picture_header.h"

#include <cstdint>

namespace corvina {

namespace {

using Result = std::variant<PictureHeader, std::string>;

uint32_t byte_at(std::string_view b, size_t i) {
  return static_cast<unsigned char>(b[i]);
}
uint32_t big_endian_32(std::string_view b, size_t i) {
  return byte_at(b, i) << 24 | byte_at(b, i + 1) << 16 | byte_at(b, i + 2) << 8 | byte_at(b, i + 3);
}
uint32_t big_endian_16(std::string_view b, size_t i) {
  return byte_at(b, i) << 8 | byte_at(b, i + 1);
}
uint32_t little_endian_16(std::string_view b, size_t i) {
  return byte_at(b, i) | byte_at(b, i + 1) << 8;
}

Result sized(std::string format, uint32_t width, uint32_t height) {
  if (width == 0 || height == 0)
    return format + " picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels";
  if (width > kMaxPictureSide || height > kMaxPictureSide)
    return std::to_string(width) + " x " + std::to_string(height) + " pixels, larger than " +
           std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide);
  return PictureHeader{std::move(format), static_cast<int>(width), static_cast<int>(height)};
}

Result read_png(std::string_view b) {
  // Signature, then the IHDR chunk: length 13, "IHDR", width, height, ...
  if (b.size() < 8 + 25) return std::string("truncated PNG");
  if (big_endian_32(b, 8) != 13 || b.substr(12, 4) != "IHDR")
    return std::string("PNG without its header chunk");
  return sized("png", big_endian_32(b, 16), big_endian_32(b, 20));
}

bool is_jpeg_frame_marker(uint32_t m) {
  // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

Result read_jpeg(std::string_view b) {
  if (b.size() < 4) return std::string("truncated JPEG");
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (byte_at(b, i) != 0xFF) return std::string("JPEG with a broken segment");
    const uint32_t marker = byte_at(b, i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length of their own
      i += 2;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) break;  // scan data or end before any frame header
    const uint32_t length = big_endian_16(b, i + 2);
    if (length < 2 || i + 2 + length > b.size()) return std::string("JPEG with a broken segment");
    if (is_jpeg_frame_marker(marker)) {
      if (length < 7) return std::string("JPEG with a broken frame header");
      return sized("jpg", big_endian_16(b, i + 7), big_endian_16(b, i + 5));
    }
    i += 2 + length;
  }
  return std::string("JPEG without a frame header");
}

Result read_gif(std::string_view b) {
  // Signature and the logical screen descriptor. The decoder refuses an image that reaches
  // outside the screen, so the screen bounds what it makes.
  if (b.size() < 13) return std::string("truncated GIF");
  return sized("gif", little_endian_16(b, 6), little_endian_16(b, 8));
}

}  // namespace

Result read_picture_header(std::string_view b) {
  if (b.starts_with("\x89PNG\r\n\x1A\n")) return read_png(b);
  if (b.starts_with("\xFF\xD8\xFF")) return read_jpeg(b);
  if (b.starts_with("GIF87a") || b.starts_with("GIF89a")) return read_gif(b);
  return std::string("not a PNG, JPEG or GIF picture");
}

}  // namespace corvina
