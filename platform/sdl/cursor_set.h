#pragma once
// The system pointer's picture. Each picture and hot spot becomes one SDL colour cursor, made
// on first use and kept, since the game switches between the same two cursors all the time.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/math.h"
#include "engine/parts.h"

struct SDL_Cursor;

namespace corvina {

class CursorSet {
 public:
  using Log = std::function<void(std::string_view)>;
  explicit CursorSet(Log warn) : warn_(std::move(warn)) {}
  ~CursorSet();
  CursorSet(const CursorSet&) = delete;
  CursorSet& operator=(const CursorSet&) = delete;

  /// Shows the image as the pointer with its hot spot (pixels from the image's top left,
  /// clamped into the image), or the system arrow for an empty image. False, with one warning
  /// per image, when the image cannot be made into a cursor; the arrow shows then.
  bool show(const Texture& image, Vec2 hot_spot);
  /// Hides or shows the system pointer, for a pointer that the renderer draws itself.
  static void set_system_pointer_visible(bool visible);

 private:
  using Key = std::tuple<std::string, int, int>;
  Log warn_;
  std::map<Key, SDL_Cursor*> cursors_;
};

}  // namespace corvina
