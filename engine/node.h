#pragma once
// A node of the scene tree: a name, a place in the tree, an active switch, a tag, a transform,
// optional parts and any number of behaviours.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/math.h"
#include "engine/parts.h"

namespace corvina {

class Scene;
struct BehaviourType;

class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  Scene& scene() const { return *scene_; }
  NodeRef ref() { return NodeRef(this, life_); }

  // Tree.
  Node* parent() const { return parent_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  /// Child by index, or null when out of range.
  Node* child(int index) const;
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  int sibling_index() const;
  /// The first child with this name, or null.
  Node* find_child(std::string_view name) const;
  /// The node at a slash path below this one ("inventory/left_arw"), walking only the path;
  /// null when a step is missing. An empty path is this node.
  Node* find(std::string_view path) const;
  /// The child named prefix followed by the number ("Bg" and 3 give "Bg3").
  Node* find_numbered(std::string_view prefix, int number) const;
  /// The slash path from the tree root, for messages.
  std::string path() const;
  Node& root();

  // Active switch.
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  /// Switches the node on or off. Behaviours that become active or inactive in the hierarchy
  /// get their wake / on_enable or on_disable before this returns.
  void set_active(bool active);
  bool destroy_pending() const { return destroy_pending_; }

  // Transform, local to the parent.
  Vec3 local_position() const { return position_; }
  void set_local_position(Vec3 p) { position_ = p; }
  Vec3 local_scale() const { return scale_; }
  void set_local_scale(Vec3 s) { scale_ = s; }
  /// Euler angles in degrees, applied about z, then x, then y.
  Vec3 local_rotation() const { return rotation_; }
  void set_local_rotation(Vec3 r) { rotation_ = r; }
  Affine local_transform() const { return Affine::trs(position_, rotation_, scale_); }
  Affine world_transform() const;
  Vec3 world_position() const;
  /// Moves the node so that its world position is p; where the parent's transform is flat in
  /// z, z stays as it is.
  void set_world_position(Vec3 p);

  // Parts.
  Sprite* sprite() const { return sprite_.get(); }
  Sprite& add_sprite();
  BoxCollider2D* collider() const { return collider_.get(); }
  /// Adds a new box collider, replacing one the node has.
  BoxCollider2D& add_collider();
  ParticleEffect* particles() const { return particles_.get(); }
  ParticleEffect& add_particles();
  Animation* animation() const { return animation_.get(); }
  Animation& add_animation();
  Text* text() const { return text_.get(); }
  Text& add_text();
  Image* image() const { return image_.get(); }
  Image& add_image();
  RawImage* raw_image() const { return raw_image_.get(); }
  RawImage& add_raw_image();
  InputField* input_field() const { return input_field_.get(); }
  InputField& add_input_field();
  Button* button() const { return button_.get(); }
  Button& add_button();

  /// Plays the particle effect or animation from its start at the scene's present time.
  void play_particles();
  void play_animation();

  // Behaviours.
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  /// The first behaviour of type T (or derived from it) on this node, or null.
  template <class T>
  T* behaviour() const {
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  /// Creates a behaviour of type T on this node; on an active node it wakes and is enabled
  /// before this returns.
  template <class T>
  T& add_behaviour() {
    auto b = std::make_unique<T>();
    T& ref = *b;
    attach_behaviour(std::move(b), T::type_info());
    return ref;
  }
  void attach_behaviour(std::unique_ptr<Behaviour> behaviour, const BehaviourType& type);
  uint32_t hooks() const { return hooks_; }

 private:
  friend class Scene;
  Node(Scene& scene, std::string name);

  Scene* scene_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::string name_;
  std::string tag_;
  LifetimeToken life_ = std::make_shared<Lifetime>();
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool destroy_pending_ = false;
  uint32_t hooks_ = 0;  // union of the behaviours' hooks
  Vec3 position_;
  Vec3 scale_{1, 1, 1};
  Vec3 rotation_;
  std::unique_ptr<Sprite> sprite_;
  std::unique_ptr<BoxCollider2D> collider_;
  std::unique_ptr<ParticleEffect> particles_;
  std::unique_ptr<Animation> animation_;
  std::unique_ptr<Text> text_;
  std::unique_ptr<Image> image_;
  std::unique_ptr<RawImage> raw_image_;
  std::unique_ptr<InputField> input_field_;
  std::unique_ptr<Button> button_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace corvina
