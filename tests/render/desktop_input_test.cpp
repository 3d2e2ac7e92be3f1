// What each SDL event asks of the game or of the window.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input.h"
#include "platform/sdl/desktop_input.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_window.h"
#include "render_fixture.h"
#include "tests/support/case_names.h"

namespace corvina::testing {
namespace {

SDL_Event key(SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Runs one frame on a scene with nothing in it, so that the input's pending events are taken.
struct OneFrame {
  TempFolder folder{"corvina-input"};
  HeadlessPlatform platform{PlatformKind::desktop, folder.path() / "data", 1};
  Scene scene{platform};
  Node& root = scene.create_node("root", nullptr);
  void step() { scene.step(1.0f / 60); }
};

TEST(DesktopInputTest, EscapeAndThePhonesBackKeyAreTheBackKeyOnce) {
  for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    OneFrame f;
    EXPECT_EQ(route_event(key(code), f.scene.input()), WindowRequest::none);
    f.step();
    EXPECT_TRUE(f.scene.input().key_down(Key::back)) << code;
    // A held key's repeats are not presses of their own.
    EXPECT_EQ(route_event(key(code, /*repeat=*/true), f.scene.input()), WindowRequest::none);
    f.step();
    EXPECT_FALSE(f.scene.input().key_down(Key::back)) << code;
  }
}

TEST(DesktopInputTest, WindowRequestsStayOutOfTheGame) {
  OneFrame f;
  EXPECT_EQ(route_event(key(SDLK_F11), f.scene.input()), WindowRequest::toggle_fullscreen);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(route_event(quit, f.scene.input()), WindowRequest::close);
  EXPECT_EQ(route_event(key(SDLK_a), f.scene.input()), WindowRequest::none);
  f.step();
  EXPECT_FALSE(f.scene.input().key_down(Key::back));
}

TEST(DesktopInputTest, LeftButtonPressesAndReleasesOtherButtonsDoNot) {
  OneFrame f;
  route_event(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100), f.scene.input());
  f.step();
  EXPECT_FALSE(f.scene.input().pointer_held());
  route_event(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 80), f.scene.input());
  f.step();
  EXPECT_TRUE(f.scene.input().pointer_held());
  EXPECT_EQ(f.scene.input().pointer_screen(), (Vec2{120, 80}));
  route_event(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 130, 90), f.scene.input());
  f.step();
  EXPECT_FALSE(f.scene.input().pointer_held());
  EXPECT_EQ(f.scene.input().pointer_screen(), (Vec2{130, 90}));
}

TEST(DesktopInputTest, F11TogglesFullscreenBackAndForth) {
  VideoSubsystem video(/*prefer_offscreen=*/true);
  SdlWindow window("fullscreen", {800, 480}, {800, 480});
  ASSERT_FALSE(window.fullscreen());
  window.toggle_fullscreen();
  EXPECT_TRUE(window.fullscreen());
  window.toggle_fullscreen();
  EXPECT_FALSE(window.fullscreen());
}

struct PlayKeyCase {
  const char* name;
  SDL_Keycode code;
  Uint16 mod;
  Key want;
};
using test_support::PrintTo;

const PlayKeyCase kPlayKeys[] = {
    {"Enter", SDLK_RETURN, KMOD_NONE, Key::confirm},
    {"KeypadEnter", SDLK_KP_ENTER, KMOD_NONE, Key::confirm},
    {"Tab", SDLK_TAB, KMOD_NONE, Key::next},
    {"ShiftTab", SDLK_TAB, KMOD_LSHIFT, Key::previous},
    {"Left", SDLK_LEFT, KMOD_NONE, Key::left},
    {"Right", SDLK_RIGHT, KMOD_NONE, Key::right},
    {"Up", SDLK_UP, KMOD_NONE, Key::up},
    {"Down", SDLK_DOWN, KMOD_NONE, Key::down},
    {"Digit1", SDLK_1, KMOD_NONE, Key::item1},
    {"Digit9", SDLK_9, KMOD_NONE, Key::item9},
    {"Keypad4", SDLK_KP_4, KMOD_NONE, Key::item4},
};

class DesktopPlayKeys : public ::testing::TestWithParam<PlayKeyCase> {};

TEST_P(DesktopPlayKeys, AreThatKeyForOneFrameAndNoOther) {
  const PlayKeyCase& c = GetParam();
  OneFrame f;
  SDL_Event e = key(c.code);
  e.key.keysym.mod = c.mod;
  EXPECT_EQ(route_event(e, f.scene.input()), WindowRequest::none);
  f.step();
  const Key all[] = {Key::back, Key::confirm, Key::up,    Key::down,  Key::next, Key::previous,
                     Key::left, Key::right,   Key::item1, Key::item4, Key::item9};
  for (Key k : all) EXPECT_EQ(f.scene.input().key_down(k), k == c.want) << static_cast<int>(k);
  f.step();
  EXPECT_FALSE(f.scene.input().key_down(c.want));
}

INSTANTIATE_TEST_SUITE_P(Keys, DesktopPlayKeys, ::testing::ValuesIn(kPlayKeys),
                         test_support::CaseName{});

}  // namespace
}  // namespace corvina::testing
