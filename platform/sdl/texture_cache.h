#pragma once
// Picture files as renderer textures, loaded on first use and kept by absolute path for as
// long as the cache lives (the game's pictures are few and are shown again and again).

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace corvina {

struct CachedTexture {
  SDL_Texture* texture = nullptr;  ///< Null when the file cannot be read.
  int width = 0, height = 0;
};

class TextureCache {
 public:
  using Log = std::function<void(std::string_view)>;
  TextureCache(SDL_Renderer* renderer, Log warn) : renderer_(renderer), warn_(std::move(warn)) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture of the file at the absolute path. A file that cannot be read is reported
  /// once and then gives a null texture.
  const CachedTexture& get(const std::string& path);

  /// Pictures wider or taller than this are not drawn (what common graphics cards take).
  static constexpr int kMaxTextureSide = 8192;

 private:
  SDL_Texture* load(const std::string& path, std::string& problem);
  SDL_Renderer* renderer_;
  Log warn_;
  std::unordered_map<std::string, CachedTexture> textures_;
};

}  // namespace corvina
