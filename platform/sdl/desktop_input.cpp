#include "platform/sdl/desktop_input.h"

#include <SDL.h>

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/stop_request.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"

namespace corvina {

WindowRequest route_event(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_QUIT:
      return WindowRequest::close;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      input.push_pointer(
          {e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::press : PointerEvent::Kind::release,
           {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
      break;
    case SDL_MOUSEMOTION:
      input.push_pointer({PointerEvent::Kind::move,
                          {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
        input.push_key(Key::back);
      if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
        input.push_key(Key::confirm);
      if (e.key.keysym.sym == SDLK_UP) input.push_key(Key::up);
      if (e.key.keysym.sym == SDLK_DOWN) input.push_key(Key::down);
      if (e.key.keysym.sym == SDLK_LEFT) input.push_key(Key::left);
      if (e.key.keysym.sym == SDLK_RIGHT) input.push_key(Key::right);
      if (e.key.keysym.sym == SDLK_TAB)
        input.push_key((e.key.keysym.mod & KMOD_SHIFT) ? Key::previous : Key::next);
      if (e.key.keysym.sym >= SDLK_1 && e.key.keysym.sym <= SDLK_9)
        input.push_key(item_key(e.key.keysym.sym - SDLK_1 + 1));
      if (e.key.keysym.sym >= SDLK_KP_1 && e.key.keysym.sym <= SDLK_KP_9)
        input.push_key(item_key(e.key.keysym.sym - SDLK_KP_1 + 1));
      if (e.key.keysym.sym == SDLK_SPACE) input.set_key_held(Key::highlight, true);
      if (e.key.keysym.sym == SDLK_F11) return WindowRequest::toggle_fullscreen;
      break;
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_SPACE) input.set_key_held(Key::highlight, false);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A key released while another window had the focus never reaches us.
          input.set_key_held(Key::highlight, false);
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
          return WindowRequest::redraw;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return WindowRequest::redraw;
    default:
      break;
  }
  return WindowRequest::none;
}

bool pump_events(SdlPlatform& platform, Scene& scene) {
  bool redraw = false;
  // A stop signal closes the window as the player would.
  if (stop_requested()) platform.quit();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (route_event(e, scene.input())) {
      case WindowRequest::close:
        platform.quit();
        break;
      case WindowRequest::toggle_fullscreen:
        platform.window().toggle_fullscreen();
        redraw = true;
        break;
      case WindowRequest::redraw:
        redraw = true;
        break;
      case WindowRequest::none:
        break;
    }
  }
  return redraw;
}

}  // namespace corvina
