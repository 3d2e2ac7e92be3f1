#include "platform/sdl/cursor_set.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/sdl/picture_surface.h"

namespace corvina {

namespace {

// The off-screen and dummy video drivers have no pointer on any screen, so a cursor they
// cannot make is nothing to warn about.
bool driver_has_pointer() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  return name != "offscreen" && name != "dummy";
}

// Pointers are small; a bigger picture is a mistake, not a cursor.
constexpr int kLargestCursor = 256;

// The cursor drawn from a picture file, decoded as every other picture of the game is; null,
// with the reason in `error`, when the file cannot be read or decoded.
SDL_Cursor* cursor_from_file(const std::string& file, int hot_x, int hot_y, std::string& error) {
  const PictureSurface picture(file, kLargestCursor);
  if (!picture.surface()) {
    error = picture.error();
    return nullptr;
  }
  SDL_Cursor* cursor =
      SDL_CreateColorCursor(picture.surface(), std::clamp(hot_x, 0, picture.width() - 1),
                            std::clamp(hot_y, 0, picture.height() - 1));
  if (!cursor) error = SDL_GetError();
  return cursor;
}

}  // namespace

CursorSet::~CursorSet() {
  SDL_SetCursor(SDL_GetDefaultCursor());
  for (auto& [key, cursor] : cursors_)
    if (cursor) SDL_FreeCursor(cursor);
}

bool CursorSet::show(const Texture& image, Vec2 hot_spot) {
  if (image.empty()) {
    SDL_SetCursor(SDL_GetDefaultCursor());
    return true;
  }
  const Key key{image.full_path, static_cast<int>(std::lround(hot_spot.x)),
                static_cast<int>(std::lround(hot_spot.y))};
  auto it = cursors_.find(key);
  if (it == cursors_.end()) {
    std::string error;
    SDL_Cursor* cursor =
        cursor_from_file(image.full_path, std::get<1>(key), std::get<2>(key), error);
    if (!cursor && warn_ && driver_has_pointer())
      warn_("cursor: cannot use " + image.path + ": " + error);
    it = cursors_.emplace(key, cursor).first;
  }
  SDL_SetCursor(it->second ? it->second : SDL_GetDefaultCursor());
  return it->second != nullptr;
}

void CursorSet::set_system_pointer_visible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace corvina
