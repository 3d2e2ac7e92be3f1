// The desktop draws picture files as the platform's decoder makes them: bytes after a file's
// end marker do not keep it from being drawn, and a file the decoder refuses draws nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "render_fixture.h"
#include "screens/solid_png.h"
#include "tests/support/picture_files.h"

namespace corvina::testing {
namespace {

constexpr const char* kTrailer = "bytes a phone camera left after the end marker";

struct DrawnCase {
  const char* name;
  std::string (*bytes)();
  Rgba expected;  // at the sprite's centre
  int tolerance;  // JPEG is lossy
};

class PictureFilesDrawnTest : public ::testing::TestWithParam<DrawnCase>, public RenderTest {};

TEST_P(PictureFilesDrawnTest, AsTheDecoderMakesThem) {
  const std::filesystem::path file = folder.path() / "picture.bin";
  const std::string bytes = GetParam().bytes();
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
  Node& n = sprite_node("picture", Texture{{"picture.bin", file.string()}}, {0, 0});
  n.sprite()->size = {1, 1};
  const Pixels p = draw();
  EXPECT_TRUE(near(at_world(p, {0, 0}), GetParam().expected, GetParam().tolerance))
      << "got (" << at_world(p, {0, 0}).r << ", " << at_world(p, {0, 0}).g << ", "
      << at_world(p, {0, 0}).b << ")";
  EXPECT_EQ(at_world(p, {0.8f, 0}), kBackdrop);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PictureFilesDrawnTest,
    ::testing::Values(
        DrawnCase{"PngWithBytesAfterItsEnd",
                  [] { return solid_png(100, 100, 0, 255, 0) + kTrailer; }, kGreen, 0},
        DrawnCase{"JpegWithBytesAfterItsEnd",
                  [] { return test_support::solid_jpeg(100, 100, 0, 0, 255) + kTrailer; }, kBlue,
                  8},
        DrawnCase{"GifWithBytesAfterItsEnd",
                  [] { return test_support::one_pixel_gif(255, 0, 0) + kTrailer; }, kRed, 0},
        DrawnCase{"PngWithCorruptPixelData", test_support::png_with_corrupt_pixel_data, kBackdrop,
                  0}),
    case_name<DrawnCase>);

}  // namespace
}  // namespace corvina::testing
