// The picture decoder that the drawing layer draws with and the downloaded-picture check
// decides with: whole pictures of the three formats are taken with bytes after their end, and
// damaged or hostile ones are refused before they cost more than a picture of the limit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/picture_decoder.h"
#include "screens/solid_png.h"
#include "tests/support/case_names.h"
#include "tests/support/picture_files.h"

namespace corvina::testing {
namespace {

using test_support::PrintTo;

constexpr int kLimit = 2048;
constexpr const char* kTrailer = "bytes a phone camera left after the end marker";

// Cases make their bytes when they run: some are costly to make, and every test process
// builds the case tables.
using Bytes = std::string (*)();

struct TakenCase {
  const char* name;
  Bytes bytes;
  int width, height;
  uint8_t r, g, b;
  int tolerance;  // JPEG is lossy
};

class PictureDecoderTakes : public ::testing::TestWithParam<TakenCase> {};

TEST_P(PictureDecoderTakes, ThePictureWithItsSizeAndColours) {
  const TakenCase& c = GetParam();
  const auto result = builtin_picture_decoder().decode(c.bytes(), kLimit);
  ASSERT_TRUE(std::holds_alternative<DecodedPicture>(result)) << std::get<std::string>(result);
  const DecodedPicture& p = std::get<DecodedPicture>(result);
  EXPECT_EQ(p.width, c.width);
  EXPECT_EQ(p.height, c.height);
  ASSERT_EQ(p.rgba.size(), static_cast<size_t>(c.width * c.height * 4));
  const size_t last = p.rgba.size() - 4;
  EXPECT_NEAR(p.rgba[last + 0], c.r, c.tolerance);
  EXPECT_NEAR(p.rgba[last + 1], c.g, c.tolerance);
  EXPECT_NEAR(p.rgba[last + 2], c.b, c.tolerance);
  EXPECT_EQ(p.rgba[last + 3], 255);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureDecoderTakes,
    ::testing::Values(
        TakenCase{"Png", [] { return solid_png(3, 2, 10, 20, 30); }, 3, 2, 10, 20, 30, 0},
        TakenCase{"PngWithBytesAfterItsEnd", [] { return solid_png(3, 2, 10, 20, 30) + kTrailer; },
                  3, 2, 10, 20, 30, 0},
        TakenCase{"Jpeg", [] { return test_support::solid_jpeg(8, 4, 200, 40, 90); }, 8, 4, 200, 40,
                  90, 8},
        TakenCase{"JpegWithBytesAfterItsEnd",
                  [] { return test_support::solid_jpeg(8, 4, 200, 40, 90) + kTrailer; }, 8, 4, 200,
                  40, 90, 8},
        TakenCase{"Gif", [] { return test_support::one_pixel_gif(250, 5, 60); }, 1, 1, 250, 5, 60,
                  0},
        TakenCase{"GifWithBytesAfterItsEnd",
                  [] { return test_support::one_pixel_gif(250, 5, 60) + kTrailer; }, 1, 1, 250, 5,
                  60, 0}),
    test_support::CaseName());

struct RefusedCase {
  const char* name;
  Bytes bytes;
  std::string reason;
};

std::string png_of_width(uint32_t width) {
  std::string png = solid_png(3, 2, 1, 2, 3);
  for (int i = 0; i < 4; ++i) png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
  return png;
}

class PictureDecoderRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PictureDecoderRefuses, ThePictureWithItsReason) {
  const RefusedCase& c = GetParam();
  const auto result = builtin_picture_decoder().decode(c.bytes(), kLimit);
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_EQ(std::get<std::string>(result), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureDecoderRefuses,
    ::testing::Values(
        RefusedCase{"Nothing", [] { return std::string(); }, "not a picture the decoder reads"},
        RefusedCase{"AWebPage", [] { return std::string("<html></html>"); },
                    "cannot be decoded (unknown image type)"},
        RefusedCase{"PngWithCorruptPixelData", test_support::png_with_corrupt_pixel_data,
                    "cannot be decoded (zlib corrupt)"},
        RefusedCase{"PngCutShort", [] { return solid_png(4, 4, 1, 1, 1).substr(0, 60); },
                    "cannot be decoded (outofdata)"},
        RefusedCase{"PngDeclaringTooManyPixels", [] { return png_of_width(4096); },
                    "4096 x 2 pixels, larger than 2048 x 2048"},
        RefusedCase{"PngThatUnpacksBeyondItsPicture",
                    test_support::png_that_unpacks_beyond_its_picture,
                    "cannot be decoded (outofmem)"},
        RefusedCase{"GifWithAnImageBeyondItsScreen",
                    test_support::gif_with_an_image_beyond_its_screen,
                    "cannot be decoded (bad Image Descriptor)"}),
    test_support::CaseName());

}  // namespace
}  // namespace corvina::testing
