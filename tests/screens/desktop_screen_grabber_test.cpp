// The desktop window's screen grabber: requests end with the next frame drawn without reading
// anything back; a written capture draws the frame as it stands, reads it into one buffer and
// scales it to the capture's size.

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/desktop_screen_grabber.h"
#include "platform/sdl/offscreen_canvas.h"
#include "tests/render/render_fixture.h"

namespace corvina::testing {
namespace {

void draw_frame(SDL_Renderer* renderer, Rgba colour) {
  SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(colour.r), static_cast<Uint8>(colour.g),
                         static_cast<Uint8>(colour.b), 255);
  SDL_RenderClear(renderer);
}

TEST(DesktopScreenGrabber, RequestsEndWithTheNextFrameDrawn) {
  DesktopScreenGrabber grabber;
  const int first = grabber.request(200, 120);
  const int second = grabber.request(400, 240);
  CapturedPicture picture;
  EXPECT_EQ(grabber.poll(first, picture), ScreenGrabber::State::pending);
  grabber.frame_drawn();
  const int late = grabber.request(200, 120);
  ASSERT_EQ(grabber.poll(first, picture), ScreenGrabber::State::done);
  EXPECT_EQ(picture.width, 200);
  EXPECT_EQ(picture.height, 120);
  EXPECT_TRUE(picture.texture.empty());
  ASSERT_EQ(grabber.poll(second, picture), ScreenGrabber::State::done);
  EXPECT_EQ(picture.height, 240);
  EXPECT_EQ(grabber.poll(late, picture), ScreenGrabber::State::pending)
      << "asked for after the frame was drawn";
  EXPECT_EQ(grabber.poll(first, picture), ScreenGrabber::State::failed) << "a ticket ends once";
}

TEST(DesktopScreenGrabber, ARoomOnShowReadsNothingBackUntilACaptureIsWritten) {
  TempFolder folder("corvina-grabber");
  OffscreenCanvas canvas({800, 480});
  DesktopScreenGrabber grabber;
  int drawn = 0;
  grabber.set_frame_source([&](Pixels& into) {
    ++drawn;
    draw_frame(canvas.renderer(), kGreen);
    return read_output(canvas.renderer(), into);
  });
  CapturedPicture picture;
  for (int frame = 0; frame < 120; ++frame) {
    const int ticket = grabber.request(400, 240);
    grabber.frame_drawn();
    ASSERT_EQ(grabber.poll(ticket, picture), ScreenGrabber::State::done);
  }
  EXPECT_EQ(grabber.readbacks(), 0);
  EXPECT_EQ(drawn, 0);
  std::string problem;
  ASSERT_TRUE(grabber.write_png(picture, folder.path() / "capture.png", problem)) << problem;
  EXPECT_EQ(grabber.readbacks(), 1);
  EXPECT_EQ(drawn, 1);
}

TEST(DesktopScreenGrabber, WritesTheFrameAsItStandsScaledToTheCapturesSize) {
  TempFolder folder("corvina-grabber");
  OffscreenCanvas canvas({800, 480});
  DesktopScreenGrabber grabber;
  Rgba scene_colour = kBlue;
  grabber.set_frame_source([&](Pixels& into) {
    draw_frame(canvas.renderer(), scene_colour);
    return read_output(canvas.renderer(), into);
  });
  std::string problem;
  const CapturedPicture asked{.texture = {}, .width = 100, .height = 60};
  EXPECT_FALSE(grabber.write_png(asked, folder.path() / "none.png", problem));
  EXPECT_EQ(problem, "no frame has been drawn yet");

  const int ticket = grabber.request(100, 60);
  grabber.frame_drawn();
  CapturedPicture picture;
  ASSERT_EQ(grabber.poll(ticket, picture), ScreenGrabber::State::done);
  ASSERT_TRUE(grabber.write_png(picture, folder.path() / "capture.png", problem)) << problem;
  const Pixels written = read_png(folder.path() / "capture.png");
  EXPECT_EQ(written.width, 100);
  EXPECT_EQ(written.height, 60);
  EXPECT_EQ(written.at(50, 30), kBlue);

  scene_colour = kRed;  // the scene has changed since: a second write shows it as it is now
  ASSERT_TRUE(grabber.write_png(picture, folder.path() / "again.png", problem)) << problem;
  EXPECT_EQ(read_png(folder.path() / "again.png").at(50, 30), kRed);
}

TEST(DesktopScreenGrabber, AFrameThatCannotBeReadIsReportedNotWritten) {
  TempFolder folder("corvina-grabber");
  DesktopScreenGrabber grabber;
  grabber.set_frame_source([](Pixels&) { return false; });
  grabber.frame_drawn();
  std::string problem;
  const CapturedPicture asked{.texture = {}, .width = 100, .height = 60};
  EXPECT_FALSE(grabber.write_png(asked, folder.path() / "capture.png", problem));
  EXPECT_EQ(problem, "the frame cannot be read back from the renderer");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "capture.png"));
}

TEST(FrameReadBack, ReadingIntoTheSameBufferReusesItsMemory) {
  OffscreenCanvas canvas({800, 480});
  Pixels buffer;
  draw_frame(canvas.renderer(), kRed);
  ASSERT_TRUE(read_output(canvas.renderer(), buffer));
  const uint8_t* memory = buffer.rgba.data();
  draw_frame(canvas.renderer(), kGreen);
  ASSERT_TRUE(read_output(canvas.renderer(), buffer));
  EXPECT_EQ(buffer.rgba.data(), memory);
  EXPECT_EQ(buffer.width, 800);
  EXPECT_EQ(buffer.at(400, 240), kGreen);
}

}  // namespace
}  // namespace corvina::testing
