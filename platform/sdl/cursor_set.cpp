#include "platform/sdl/cursor_set.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/file_reading.h"

namespace corvina {

namespace {

// The off-screen and dummy video drivers have no pointer on any screen, so a cursor they
// cannot make is nothing to warn about.
bool driver_has_pointer() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  return name != "offscreen" && name != "dummy";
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
    SDL_Cursor* cursor = nullptr;
    // Cursor pictures are small; one that is no file, or far too large, is refused unread.
    const FileRead file = read_regular_file(image.full_path, size_t{16} << 20);
    if (!file.read())
      SDL_SetError("%s", file.problem.empty() ? "it is gone" : file.problem.c_str());
    SDL_Surface* surface =
        file.read()
            ? IMG_Load_RW(
                  SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1)
            : nullptr;
    if (surface) {
      const int x = std::clamp(std::get<1>(key), 0, surface->w - 1);
      const int y = std::clamp(std::get<2>(key), 0, surface->h - 1);
      cursor = SDL_CreateColorCursor(surface, x, y);
      SDL_FreeSurface(surface);
    }
    if (!cursor && warn_ && driver_has_pointer())
      warn_("cursor: cannot use " + image.path + ": " + SDL_GetError());
    it = cursors_.emplace(key, cursor).first;
  }
  SDL_SetCursor(it->second ? it->second : SDL_GetDefaultCursor());
  return it->second != nullptr;
}

void CursorSet::set_system_pointer_visible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace corvina
