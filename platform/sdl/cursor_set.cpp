#include "platform/sdl/cursor_set.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string_view>
#include <variant>

#include "platform/pictures/picture_decoder.h"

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
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return nullptr;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto decoded = builtin_picture_decoder().decode(bytes, kLargestCursor);
  if (const auto* why = std::get_if<std::string>(&decoded)) {
    error = *why;
    return nullptr;
  }
  auto& picture = std::get<DecodedPicture>(decoded);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, 32,
                                         picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, std::clamp(hot_x, 0, picture.width - 1),
                                             std::clamp(hot_y, 0, picture.height - 1));
  if (!cursor) error = SDL_GetError();
  SDL_FreeSurface(surface);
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
