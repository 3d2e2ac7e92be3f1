// The window's frames as the desktop loop runs them: a capture the game writes shows the scene
// as the window draws it, with either renderer, although no frame is read back until then.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/screen_capture/screen_grabber.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"
#include "render_fixture.h"
#include "window_frames_fixture.h"

namespace corvina::testing {
namespace {

class DesktopFramesTest : public WindowFramesTest {
 protected:
  DesktopFramesTest() : WindowFramesTest("corvina-desktop-frames") {}

  void on_log(std::string_view line) override {
    if (line.find("screen capture") != std::string_view::npos) log.emplace_back(line);
  }

  // A child of the root at world (x, y) showing a one-unit square of one colour.
  void square(const char* name, Rgba colour, Vec2 at) {
    Node& n = scene->create_node(name, root);
    n.set_local_position({at.x, at.y, 0});
    n.add_sprite().texture =
        make_png(folder.path() / (std::string(name) + ".png"), 100, 100, colour, colour);
  }

  Node* root = nullptr;
  /// The platform's log lines about screen captures.
  std::vector<std::string> log;
};

TEST_P(DesktopFramesTest, AWrittenCaptureShowsTheSceneAsTheWindowDrawsIt) {
  root = &scene->create_node("root", nullptr);
  square("left", kRed, {-2, 0});
  square("right", kBlue, {2, 0});
  DesktopFrames frames(*scene, *platform);
  ASSERT_TRUE(frames.run(1 / 60.0f));
  ScreenGrabber& grabber = platform->screen_grabber();
  const int ticket = grabber.request(400, 240);
  ASSERT_TRUE(frames.run(1 / 60.0f));
  CapturedPicture picture;
  ASSERT_EQ(grabber.poll(ticket, picture), ScreenGrabber::State::done);
  std::string problem;
  const auto file = folder.path() / "capture.png";
  ASSERT_TRUE(grabber.write_png(picture, file, problem)) << problem;
  const Pixels written = read_png(file);
  ASSERT_EQ(written.width, 400);
  ASSERT_EQ(written.height, 240);
  // World (-2, 0) and (2, 0) are design pixels (200, 240) and (600, 240), halved.
  EXPECT_TRUE(near(written.at(100, 120), kRed)) << "left square";
  EXPECT_TRUE(near(written.at(300, 120), kBlue)) << "right square";
  EXPECT_TRUE(near(written.at(200, 120), Rgba{0, 0, 0, 255})) << "between them";
  EXPECT_EQ(frames.presented(), 2);
}

TEST_P(DesktopFramesTest, TheWindowAnswersCapturesOnlyWhileItsFramesRun) {
  root = &scene->create_node("root", nullptr);
  {
    DesktopFrames frames(*scene, *platform);
    ASSERT_TRUE(frames.run(1 / 60.0f));
    platform->screen_grabber().request(400, 240);
    ASSERT_TRUE(frames.run(1 / 60.0f));
  }
  EXPECT_TRUE(log.empty()) << "the window's frames answered: " << log.front();
  // Once the frames are gone, the platform's simulation answers, and says so.
  platform->screen_grabber().request(40, 24);
  EXPECT_EQ(log, std::vector<std::string>{"screen capture: 40 x 24 requested"});
}

TEST_P(DesktopFramesTest, PicturesNotOnShowAreLoadedInTheFramesAfterTheFirst) {
  root = &scene->create_node("root", nullptr);
  square("shown", kRed, {0, 0});
  Node& room = scene->create_node("room", root);
  room.set_active(false);
  Node* saved_root = root;
  root = &room;
  square("in_room", kGreen, {1, 0});
  square("also_in_room", kBlue, {-1, 0});
  root = saved_root;
  // What the scene builds when the second frame begins (its rooms, when loaded title first).
  scene->after_first_frame([&] {
    root = &room;
    square("built_later", kRed, {0, 1});
    root = saved_root;
  });
  DesktopFrames frames(*scene, *platform);
  for (int i = 0; i < 10 && (frames.presented() < 2 || frames.pictures_to_load() > 0); ++i)
    ASSERT_TRUE(frames.run(1 / 60.0f));
  EXPECT_EQ(frames.pictures_to_load(), 0);
  EXPECT_EQ(frames.pictures_loaded(), 4) << "the room's pictures before the room shows";
}

INSTANTIATE_TEST_SUITE_P(Renderers, DesktopFramesTest, ::testing::ValuesIn(kBothRenderers),
                         case_name<RendererCase>);

}  // namespace
}  // namespace corvina::testing
