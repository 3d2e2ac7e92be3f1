#include "platform/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>

namespace corvina {

namespace {

// The size the default font is first opened at, to learn that it can be read at all.
constexpr int kProbeSize = 16;

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path default_font, Log warn)
    : renderer_(renderer), default_font_(std::move(default_font)), warn_(std::move(warn)) {
  if (TTF_Init() != 0)
    throw std::runtime_error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
  // Opened here rather than at the first text, so that a missing font stops the game before
  // its window shows a title without words.
  const std::string path = default_font_.string();
  if (path.empty()) {
    TTF_Quit();
    throw std::runtime_error("text: no font is named for the texts");
  }
  if (!font(path, kProbeSize, /*report=*/false)) {
    const std::string why = TTF_GetError();
    TTF_Quit();
    throw std::runtime_error("text: cannot read the font " + path + ": " + why);
  }
}

TextCache::~TextCache() {
  for (auto& [key, entry] : texts_)
    if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  TTF_Quit();  // SDL_ttf counts its users
}

TTF_Font* TextCache::font(const std::string& path, int pixel_size, bool report) {
  const auto key = std::make_pair(path, pixel_size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixel_size);
  if (!f && report && warn_) {
    bool reported = false;
    for (const auto& [k, v] : fonts_) reported = reported || (k.first == path && !v);
    if (!reported) warn_("text: cannot open the font " + path + ": " + TTF_GetError());
  }
  return fonts_.emplace(key, f).first->second;
}

const CachedTexture& TextCache::get(const Text& text, int pixel_size, int wrap_width) {
  static const CachedTexture none;
  if (text.text.empty() || pixel_size <= 0) return none;
  const std::string path = text.font.empty() ? default_font_.string() : text.font.full_path;
  const std::string key = path + '\n' + std::to_string(pixel_size) + '\n' +
                          std::to_string(wrap_width) + '\n' +
                          std::to_string(static_cast<int>(text.align)) + '\n' + text.text;
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.used = true;
    return it->second.picture;
  }
  Entry entry;
  if (TTF_Font* f = font(path, pixel_size)) {
    TTF_SetFontWrappedAlign(f, text.align == TextAlign::left    ? TTF_WRAPPED_ALIGN_LEFT
                               : text.align == TextAlign::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.text.c_str(), white,
                                                        static_cast<Uint32>(wrap_width))) {
      entry.picture.texture = SDL_CreateTextureFromSurface(renderer_, s);
      entry.picture.width = s->w;
      entry.picture.height = s->h;
      SDL_FreeSurface(s);
      if (entry.picture.texture)
        SDL_SetTextureBlendMode(entry.picture.texture, SDL_BLENDMODE_BLEND);
    }
  }
  return texts_.emplace(key, entry).first->second.picture;
}

void TextCache::end_frame() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
      it = texts_.erase(it);
    }
  }
}

}  // namespace corvina
