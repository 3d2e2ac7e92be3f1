// The window's frames with Redraw::on_change: a frame that would show what the screen shows
// is not drawn, whatever changed under it that nobody sees; anything seen, or a window that
// lost its picture, draws again; a capture waiting on an undrawn frame is answered all the
// same.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/scene.h"
#include "engine/screen_capture/screen_grabber.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"
#include "render_fixture.h"
#include "window_frames_fixture.h"

namespace corvina::testing {
namespace {

class RedrawOnChangeTest : public WindowFramesTest {
 protected:
  RedrawOnChangeTest() : WindowFramesTest("corvina-redraw") {}

  void SetUp() override {
    WindowFramesTest::SetUp();
    if (IsSkipped()) return;
    Node& root = scene->create_node("root", nullptr);
    square = &scene->create_node("square", &root);
    square->add_sprite().texture = make_png(folder.path() / "square.png", 100, 100, kRed, kRed);
    square->add_collider();
  }

  // Runs a frame and says whether it was drawn.
  bool drawn(DesktopFrames& frames) {
    const int before = frames.presented();
    EXPECT_TRUE(frames.run(1 / 60.0f));
    return frames.presented() > before;
  }

  Node* square = nullptr;
};

TEST_P(RedrawOnChangeTest, OnlyFramesThatShowSomethingNewAreDrawn) {
  DesktopFrames frames(*scene, *platform, Redraw::on_change);
  EXPECT_TRUE(drawn(frames)) << "the first frame";
  EXPECT_FALSE(drawn(frames)) << "a still frame";
  square->collider()->size = {3, 3};
  EXPECT_FALSE(drawn(frames)) << "a change nobody sees";
  square->set_local_position({0.5f, 0, 0});
  EXPECT_TRUE(drawn(frames)) << "the square moved";
  EXPECT_FALSE(drawn(frames)) << "still again";
  EXPECT_EQ(frames.presented(), 2);
  EXPECT_EQ(frames.unchanged(), 3);
}

// Events after which the window may no longer show its picture, and some after which it does.
struct WindowEventCase {
  const char* name;
  Uint32 type;
  Uint8 window_event;
  bool redraws;
};

TEST_P(RedrawOnChangeTest, WindowEventsThatMayLoseThePictureDrawTheNextFrame) {
  const WindowEventCase cases[] = {
      {"shown", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, true},
      {"exposed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED, true},
      {"resized", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESIZED, true},
      {"size changed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, true},
      {"maximized", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED, true},
      {"restored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, true},
      {"render targets reset", SDL_RENDER_TARGETS_RESET, 0, true},
      {"render device reset", SDL_RENDER_DEVICE_RESET, 0, true},
      {"focus gained", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, false},
      {"pointer entered", SDL_WINDOWEVENT, SDL_WINDOWEVENT_ENTER, false},
      {"moved", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED, false},
  };
  DesktopFrames frames(*scene, *platform, Redraw::on_change);
  ASSERT_TRUE(drawn(frames));
  for (const WindowEventCase& c : cases) {
    SDL_Event e{};
    e.type = c.type;
    e.window.event = c.window_event;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << c.name;
    EXPECT_EQ(drawn(frames), c.redraws) << c.name;
    EXPECT_FALSE(drawn(frames)) << "still after: " << c.name;
  }
}

TEST_P(RedrawOnChangeTest, EveryFrameIsDrawnWhenToldSo) {
  DesktopFrames frames(*scene, *platform, Redraw::every_frame);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(drawn(frames)) << "frame " << i;
  EXPECT_EQ(frames.unchanged(), 0);
}

TEST_P(RedrawOnChangeTest, ACaptureIsAnsweredByAFrameThatWasNotDrawn) {
  DesktopFrames frames(*scene, *platform, Redraw::on_change);
  ASSERT_TRUE(drawn(frames));
  ScreenGrabber& grabber = platform->screen_grabber();
  const int ticket = grabber.request(400, 240);
  ASSERT_FALSE(drawn(frames));
  CapturedPicture picture;
  ASSERT_EQ(grabber.poll(ticket, picture), ScreenGrabber::State::done);
  std::string problem;
  const auto file = folder.path() / "capture.png";
  ASSERT_TRUE(grabber.write_png(picture, file, problem)) << problem;
  const Pixels written = read_png(file);
  EXPECT_TRUE(near(written.at(200, 120), kRed)) << "the square at the centre";
  EXPECT_TRUE(near(written.at(20, 120), Rgba{0, 0, 0, 255})) << "beside it";
}

INSTANTIATE_TEST_SUITE_P(Renderers, RedrawOnChangeTest, ::testing::ValuesIn(kBothRenderers),
                         case_name<RendererCase>);

}  // namespace
}  // namespace corvina::testing
