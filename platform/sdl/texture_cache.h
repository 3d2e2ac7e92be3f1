#pragma once
// Picture files as renderer textures, loaded on first use and kept by absolute path for as
// long as the cache lives (the game's pictures are few and are shown again and again).
//
// Loading is in the order pictures are first drawn, so the first frame waits only for its own
// pictures (the title's). The others can be queued and loaded a few at a time in the frames
// after, so that opening a room does not wait for its pictures either.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

  /// Queues the picture to be loaded by load_queued(), after those queued before it; one
  /// loaded or queued already is left alone.
  void preload(const std::string& path);
  /// Loads queued pictures, at least one, until `budget_seconds` have been spent. Returns
  /// whether any are still queued.
  bool load_queued(double budget_seconds);
  int queued() const { return static_cast<int>(queue_.size() - next_queued_); }
  int loaded() const { return static_cast<int>(textures_.size()); }
  /// Pictures wider or taller than this are not drawn (what common graphics cards take).
  static constexpr int kMaxTextureSide = 8192;
  /// Picture files larger than this are not read: far past any picture the game draws.
  static constexpr size_t kMaxPictureFileBytes = size_t{64} << 20;

 private:
  SDL_Texture* load(const std::string& path, std::string& problem);
  SDL_Renderer* renderer_;
  Log warn_;
  std::unordered_map<std::string, CachedTexture> textures_;
  std::unordered_set<std::string> queued_set_;
  std::vector<std::string> queue_;
  size_t next_queued_ = 0;
};

}  // namespace corvina
