#include "platform/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

namespace corvina {

TextureCache::~TextureCache() {
  for (auto& [path, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

const CachedTexture& TextureCache::get(const std::string& path) {
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second;
  CachedTexture entry;
  entry.texture = IMG_LoadTexture(renderer_, path.c_str());
  if (entry.texture) {
    SDL_QueryTexture(entry.texture, nullptr, nullptr, &entry.width, &entry.height);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  } else if (warn_) {
    warn_("cannot read the picture " + path + ": " + IMG_GetError());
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
