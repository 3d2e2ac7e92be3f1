#pragma once
// Texts rasterised with SDL_ttf. Each distinct text, font, pixel size, wrap width and
// alignment is rendered once, in white (the renderer tints it), and kept while it is drawn;
// a text that was not drawn in a frame is freed, so changing texts (a score, a countdown) do
// not pile up.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/parts.h"
#include "platform/sdl/texture_cache.h"

// SDL_ttf's own name for its font, declared here so that the header needs no SDL_ttf.
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace corvina {

class TextCache {
 public:
  using Log = std::function<void(std::string_view)>;
  /// `default_font` serves every text whose font is not set. Throws std::runtime_error, naming
  /// the file, when it cannot be read: a game without it would show no text at all.
  TextCache(SDL_Renderer* renderer, std::filesystem::path default_font, Log warn);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The text at pixel_size, broken into lines no wider than wrap_width pixels (and at its own
  /// line breaks), the lines aligned as the text says. A null texture for an empty text or a
  /// font that cannot be opened (reported once per font).
  const CachedTexture& get(const Text& text, int pixel_size, int wrap_width);
  /// Frees the texts that were not asked for since the previous call.
  void end_frame();

 private:
  struct Entry {
    CachedTexture picture;
    bool used = true;
  };
  /// The font at pixel_size, opened once; null when it cannot be, which is reported once per
  /// font when `report` is set.
  TTF_Font* font(const std::string& path, int pixel_size, bool report = true);

  SDL_Renderer* renderer_;
  std::filesystem::path default_font_;
  Log warn_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> texts_;
};

}  // namespace corvina
