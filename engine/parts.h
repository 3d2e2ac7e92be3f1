#pragma once
// The optional parts a node can carry besides behaviours: what is drawn, what takes the pointer,
// what plays. Parts hold plain data; the scene and the backends act on it.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math.h"

namespace corvina {

class Node;

/// A file the scene uses: the path as written in the scene and the resolved path on disk.
struct Asset {
  std::string path;       ///< As written in the scene, relative to the scene file's folder.
  std::string full_path;  ///< Absolute, checked to lie inside the scene's folder.
  bool empty() const { return full_path.empty(); }
  friend bool operator==(const Asset&, const Asset&) = default;
};
struct Texture : Asset {};
struct AudioClip : Asset {};
struct Font : Asset {};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

/// A sprite's material: named float properties ("_Size" on the blur) and a tint whose alpha
/// the fade tweens drive.
struct Material {
  std::string name;
  std::map<std::string, float, std::less<>> floats;
  Color color;

  float get_float(std::string_view property) const {
    auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
  }
  void set_float(std::string_view property, float value) { floats[std::string(property)] = value; }
};

struct Sprite {
  Texture texture;
  Color color;
  Material material;
  int sorting_order = 0;
  bool visible = true;  ///< Drawn or not; the node may still be active.
  Vec2 size;            ///< World size at scale 1; zero means the texture's size at 100 px a unit.
  Vec2 pivot{0.5f, 0.5f};
};

struct BoxCollider2D {
  Vec2 size{1, 1};
  Vec2 offset;
  bool trigger = false;
  bool enabled = true;

  // Kept by the scene while the node is active in the hierarchy.
  Node* node = nullptr;
  uint64_t id = 0;
  int registry_slot = -1;
  int listener_slot = -1;  ///< Index among the colliders whose node listens for overlaps.
};

struct ParticleEffect {
  float start_size = 1;
  float duration = 1;  ///< How long one burst shows.
  Color color;
  int play_count = 0;
  double started_at = -1;  ///< Scene time of the latest play, or -1.
};

struct Animation {
  std::string clip;
  float length = 0;
  int play_count = 0;
  double started_at = -1;
};

enum class TextAlign { left, center, right };

struct Text {
  std::string text;
  Font font;
  float font_size = 24;
  Color color;
  TextAlign align = TextAlign::center;
  Vec2 size{200, 50};  ///< The text's box in local units.
  int sorting_order = 0;
  friend bool operator==(const Text&, const Text&) = default;
};

struct Image {
  Texture texture;
  Color color;
  Vec2 size{100, 100};  ///< Local units.
  int sorting_order = 0;
};

struct RawImage {
  Texture texture;
  Color color;
  Vec2 size{100, 100};
  int sorting_order = 0;
};

struct InputField {
  std::string text;
  std::string placeholder;
};

/// A UI button: a rectangle in local units that takes clicks, and the listeners bound to it.
struct Button {
  Vec2 size{100, 40};
  bool interactable = true;
  std::vector<std::function<void()>> on_click;

  void click() const {
    if (!interactable) return;
    for (const auto& listener : on_click) listener();
  }
};

}  // namespace corvina
