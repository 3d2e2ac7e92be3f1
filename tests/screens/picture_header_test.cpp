// The check a downloaded picture passes before it is decoded: the three formats by their first
// bytes, the size from the header, and every read inside the bytes. Whether the rest of the
// file is whole is the decoder's to say (tests/engine/picture_decoder_test.cpp).

#include <gtest/gtest.h>

#include <string>

#include "screens/picture_header.h"
#include "screens/solid_png.h"
#include "screens_fixture.h"

namespace corvina::screens_test {
namespace {

using screens_test::PrintTo;

/// A JPEG with one APP0 segment before its frame header (SOF0, h x w), a scan and its end.
std::string jpeg(int width, int height, bool with_frame = true) {
  std::string j("\xFF\xD8", 2);
  j += std::string("\xFF\xE0\x00\x04JF", 6);  // APP0: its length counts its own two bytes
  if (with_frame) {
    j += std::string("\xFF\xC0\x00\x0B\x08", 5);
    j += static_cast<char>(height >> 8);
    j += static_cast<char>(height & 0xFF);
    j += static_cast<char>(width >> 8);
    j += static_cast<char>(width & 0xFF);
    j += std::string("\x01\x01\x11\x00", 4);
  }
  j += std::string("\xFF\xDA\x00\x02", 4);
  j += std::string("scan", 4);
  return j + std::string("\xFF\xD9", 2);
}

std::string gif(int width, int height) {
  std::string g = "GIF89a";
  g += static_cast<char>(width & 0xFF);
  g += static_cast<char>(width >> 8);
  g += static_cast<char>(height & 0xFF);
  g += static_cast<char>(height >> 8);
  return g + std::string("\x00\x00\x00\x00\x00\x3B", 6);
}

struct HeaderCase {
  const char* name;
  std::string bytes;
  /// Format, width and height of a taken picture; empty format for a refused one.
  std::string format;
  int width, height;
  std::string reason;
};

const HeaderCase kCases[] = {
    {"Png", solid_png(3, 2, 1, 2, 3), "png", 3, 2, ""},
    {"Jpeg", jpeg(30, 20), "jpg", 30, 20, ""},
    {"Gif", gif(16, 9), "gif", 16, 9, ""},
    {"Empty", "", "", 0, 0, "not a PNG, JPEG or GIF picture"},
    {"WebPage", "<html></html>", "", 0, 0, "not a PNG, JPEG or GIF picture"},
    {"PngSignatureOnly", std::string("\x89PNG\r\n\x1A\n", 8), "", 0, 0, "truncated PNG"},
    {"PngCutInItsHeader", solid_png(3, 2, 1, 2, 3).substr(0, 30), "", 0, 0, "truncated PNG"},
    {"PngWithoutItsEnd", solid_png(3, 2, 1, 2, 3).substr(0, 70), "png", 3, 2, ""},
    {"PngWithBytesAfterItsEnd", solid_png(3, 2, 1, 2, 3) + "more", "png", 3, 2, ""},
    {"PngTooWide", "", "", 0, 0, "4096 x 2 pixels, larger than 2048 x 2048"},
    {"PngOfNoPixels", "", "", 0, 0, "png picture of 0 x 2 pixels"},
    {"JpegWithoutFrame", jpeg(1, 1, false), "", 0, 0, "JPEG without a frame header"},
    {"JpegSegmentPastTheEnd", std::string("\xFF\xD8\xFF\xE0\x7F\xFF\xFF\xD9", 8), "", 0, 0,
     "JPEG with a broken segment"},
    {"JpegCutShort", jpeg(30, 20).substr(0, 3), "", 0, 0, "truncated JPEG"},
    {"JpegCutInItsFrameHeader", jpeg(30, 20).substr(0, 12), "", 0, 0, "JPEG with a broken segment"},
    {"JpegWithBytesAfterItsEnd", jpeg(30, 20) + "more", "jpg", 30, 20, ""},
    {"GifCutInItsScreen", gif(16, 9).substr(0, 12), "", 0, 0, "truncated GIF"},
    {"GifWithoutTrailer", gif(16, 9).substr(0, 14), "gif", 16, 9, ""},
};

std::string png_of_width(uint32_t width) {
  std::string png = solid_png(3, 2, 1, 2, 3);
  for (int i = 0; i < 4; ++i) png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
  return png;
}

class PictureHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PictureHeaders, TakeTheThreeFormatsAndTheirDeclaredSizes) {
  HeaderCase c = GetParam();
  if (c.bytes.empty() && std::string(c.name) == "PngTooWide") c.bytes = png_of_width(4096);
  if (c.bytes.empty() && std::string(c.name) == "PngOfNoPixels") c.bytes = png_of_width(0);
  const auto result = read_picture_header(c.bytes);
  if (c.format.empty()) {
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result), c.reason);
    return;
  }
  ASSERT_TRUE(std::holds_alternative<PictureHeader>(result)) << std::get<std::string>(result);
  const PictureHeader& h = std::get<PictureHeader>(result);
  EXPECT_EQ(h.format, c.format);
  EXPECT_EQ(h.width, c.width);
  EXPECT_EQ(h.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, PictureHeaders, ::testing::ValuesIn(kCases), CaseName());

TEST(PictureHeaderBounds, EveryCutOfAJpegIsReadInsideItsBytes) {
  // Each prefix ending in the end marker: any index past the bytes would trip the sanitizers
  // and give a size from outside the file.
  const std::string whole = jpeg(30, 20);
  for (size_t n = 0; n + 2 < whole.size(); ++n) {
    const std::string cut = whole.substr(0, n) + std::string("\xFF\xD9", 2);
    const auto result = read_picture_header(cut);
    if (const auto* h = std::get_if<PictureHeader>(&result)) {
      EXPECT_EQ(h->width, 30) << n;
      EXPECT_EQ(h->height, 20) << n;
    }
  }
}

}  // namespace
}  // namespace corvina::screens_test
