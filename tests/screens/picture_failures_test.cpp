// A list whose second picture fails: slots 1 and 3 go live, slot 2 keeps its scene picture and
// gets no click, and the one line about it says why. And the pictures the drawing layer can
// decode, bytes after their end included, go live with their decoded size.

#include <gtest/gtest.h>

#include <string>

#include "screens/solid_png.h"
#include "screens_fixture.h"
#include "tests/support/picture_files.h"

namespace corvina::screens_test {
namespace {

using screens_test::PrintTo;

struct PictureFailureCase {
  const char* name;
  CannedAnswer answer;
  bool reachable;
  std::string logged;
};

std::string png_claiming(uint32_t width, uint32_t height) {
  std::string png = solid_png(4, 4, 1, 1, 1);
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  return png;
}

const PictureFailureCase kCases[] = {
    {"NotReached", {}, false, "unreachable ("},
    {"NotFound", answer_of(404, solid_png(4, 4, 1, 1, 1)), true, "answered HTTP 404"},
    {"AWebPage", answer_of(200, "<html>no picture here</html>"), true,
     "is refused: not a PNG, JPEG or GIF picture"},
    {"CutShort", answer_of(200, solid_png(4, 4, 1, 1, 1).substr(0, 60)), true,
     "is refused: cannot be decoded (outofdata)"},
    {"CorruptPixelData", answer_of(200, test_support::png_with_corrupt_pixel_data()), true,
     "is refused: cannot be decoded (zlib corrupt)"},
    {"GifImageBeyondItsScreen", answer_of(200, test_support::gif_with_an_image_beyond_its_screen()),
     true, "is refused: cannot be decoded (bad Image Descriptor)"},
    {"HugeSides", answer_of(200, png_claiming(100000, 100000)), true,
     "is refused: 100000 x 100000 pixels, larger than 2048 x 2048"},
    {"OverTheBodyLimit", answer_of(200, std::string(1024 * 1024 + 1, 'x')), true, "refused ("},
};

class PictureFailures : public ScreensTest,
                        public ::testing::WithParamInterface<PictureFailureCase> {};

TEST_P(PictureFailures, TheSlotKeepsItsScenePictureAndTheLoopGoesOn) {
  launch();
  serve({1, 2, 3});
  if (GetParam().reachable)
    canned.answer(picture_url(2), GetParam().answer);
  else
    canned.unreachable(picture_url(2));
  reach_end_screen();
  EXPECT_TRUE(live(1));
  EXPECT_TRUE(as_scene(2));
  EXPECT_TRUE(live(3));
  const std::vector<std::string> lines = log_lines_with("more games: game2 keeps its picture");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(GetParam().logged), std::string::npos) << lines[0];
  click(3);
  EXPECT_EQ(page_calls(), std::vector<std::string>{"new tab: " + game_url(3)});
}

INSTANTIATE_TEST_SUITE_P(Screens, PictureFailures, ::testing::ValuesIn(kCases), CaseName());

struct TakenPictureCase {
  const char* name;
  std::string (*bytes)();
  float width, height;  // of the icon, in units at 10 pixels a unit
};

const std::string kTrailer = "bytes a phone camera left after the end marker";

const TakenPictureCase kTakenCases[] = {
    {"PngWithBytesAfterItsEnd", [] { return solid_png(20, 10, 1, 2, 3) + kTrailer; }, 2, 1},
    {"JpegWithBytesAfterItsEnd",
     [] { return test_support::solid_jpeg(30, 20, 9, 9, 9) + kTrailer; }, 3, 2},
    {"GifWithBytesAfterItsEnd", [] { return test_support::one_pixel_gif(9, 9, 9) + kTrailer; },
     0.1f, 0.1f},
    {"Jpeg", [] { return test_support::solid_jpeg(30, 20, 9, 9, 9); }, 3, 2},
};

class PicturesTaken : public ScreensTest, public ::testing::WithParamInterface<TakenPictureCase> {};

TEST_P(PicturesTaken, TheSlotGoesLiveWithTheDecodedSize) {
  launch();
  serve({1, 2});
  canned.answer(picture_url(2), answer_of(200, GetParam().bytes()));
  reach_end_screen();
  EXPECT_TRUE(live(1));
  EXPECT_TRUE(live(2));
  EXPECT_TRUE(log_lines_with("more games: game2 keeps its picture").empty());
  const Sprite& icon = screen().games().at(1).Icon;
  EXPECT_FLOAT_EQ(icon.size.x, GetParam().width);
  EXPECT_FLOAT_EQ(icon.size.y, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Screens, PicturesTaken, ::testing::ValuesIn(kTakenCases), CaseName());

}  // namespace
}  // namespace corvina::screens_test
