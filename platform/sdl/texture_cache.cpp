#include "platform/sdl/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <variant>

#include "engine/file_reading.h"
#include "engine/picture_decoder.h"

namespace corvina {

TextureCache::~TextureCache() {
  for (auto& [path, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// Pictures are decoded by the platform's decoder, not by the window library's own loaders, so
// that whatever a check decoded beforehand is drawn the same, and nothing else is drawn.
SDL_Texture* TextureCache::load(const std::string& path, std::string& problem) {
  FileRead file = read_regular_file(path, kMaxPictureFileBytes);
  if (!file.read()) {
    problem = file.outcome == FileRead::Outcome::kMissing ? "cannot open the file" : file.problem;
    return nullptr;
  }
  auto decoded = builtin_picture_decoder().decode(file.bytes, kMaxTextureSide);
  if (auto* refused = std::get_if<std::string>(&decoded)) {
    problem = std::move(*refused);
    return nullptr;
  }
  DecodedPicture& picture = std::get<DecodedPicture>(decoded);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, 32,
                                         picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    problem = SDL_GetError();
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) problem = SDL_GetError();
  return texture;
}

const CachedTexture& TextureCache::get(const std::string& path) {
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second;
  CachedTexture entry;
  std::string problem;
  entry.texture = load(path, problem);
  if (entry.texture) {
    SDL_QueryTexture(entry.texture, nullptr, nullptr, &entry.width, &entry.height);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  } else if (warn_) {
    warn_("cannot read the picture " + path + ": " + problem);
  }
  return textures_.emplace(path, entry).first->second;
}

void TextureCache::preload(const std::string& path) {
  if (path.empty() || textures_.count(path) || !queued_set_.insert(path).second) return;
  queue_.push_back(path);
}

bool TextureCache::load_queued(double budget_seconds) {
  const Uint64 start = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (next_queued_ < queue_.size()) {
    get(queue_[next_queued_++]);
    if (static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency >= budget_seconds)
      break;
  }
  if (next_queued_ == queue_.size()) {
    queue_.clear();
    queued_set_.clear();
    next_queued_ = 0;
  }
  return queued() > 0;
}

}  // namespace corvina
