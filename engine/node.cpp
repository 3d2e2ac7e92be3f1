/*
 * Walks the scene tree by name and path, works out world transforms and fits nodes with parts and
 * behaviours. A node owns its children and parts, while its parent and scene are plain back
 * pointers. World transforms are computed up the parent chain on every call, so moving a parent
 * needs no notice to its children. Switching a node, replacing a collider and attaching a
 * behaviour are passed on to the scene, whose clock also stamps the start of particles and
 * animations.
 */
#include "engine/node.h"

#include <charconv>

#include "engine/behaviour_type.h"
#include "engine/scene.h"

namespace corvina {

Node::Node(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Node::~Node() {
  // The token is shared with the references ref() hands out and may outlive the node, so this flag
  // is what marks the node as gone.
  life_->alive = false;
}

Node* Node::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

// A linear search; a node without a parent counts as index 0.
int Node::sibling_index() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

Node* Node::find_child(std::string_view child_name) const {
  for (const auto& c : children_)
    if (c->name_ == child_name) return c.get();
  return nullptr;
}

Node* Node::find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // Empty steps are skipped, so "/a//b/" leads to the same node as "a/b".
    if (!step.empty()) {
      at = at->find_child(step);
      if (!at) return nullptr;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Node*>(at);
}

Node* Node::find_numbered(std::string_view prefix, int number) const {
  char digits[16];
  // The longest 32-bit value, -2147483648, takes 11 characters, so the buffer cannot run out.
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
  (void)ec;
  const std::string_view suffix(digits, static_cast<size_t>(end - digits));
  for (const auto& c : children_) {
    const std::string& n = c->name_;
    // Equal length makes prefix and digits meet exactly: for "Bg" and 3, "Bg13" begins and ends
    // right but has four characters, not three.
    if (n.size() == prefix.size() + suffix.size() && n.starts_with(prefix) && n.ends_with(suffix))
      return c.get();
  }
  return nullptr;
}

std::string Node::path() const {
  if (!parent_) return name_;
  std::string p = parent_->path();
  p += '/';
  p += name_;
  return p;
}

Node& Node::root() {
  Node* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

void Node::set_active(bool active) {
  // The test is on the node's own switch, so a change below an inactive parent still reaches the
  // scene.
  if (active_self_ == active) return;
  active_self_ = active;
  scene_->on_active_changed(*this);
}

Affine Node::world_transform() const {
  Affine world = local_transform();
  // Ancestors multiply from the left: the node's own transform applies first, the root's last.
  for (const Node* p = parent_; p; p = p->parent_) world = p->local_transform() * world;
  return world;
}

Vec3 Node::world_position() const {
  if (!parent_) return position_;
  // A node's own rotation and scale don't move its origin, so the parent's transform is enough.
  return parent_->world_transform().apply(position_);
}

void Node::set_world_position(Vec3 p) {
  if (!parent_) {
    position_ = p;
    return;
  }
  Vec3 local;
  // If the parent's transform is singular in x-y too, the node stays where it was.
  if (parent_->world_transform().solve(p, local, position_.z)) position_ = local;
}

Sprite& Node::add_sprite() {
  // Any earlier sprite is destroyed here, so references to it dangle; the other add methods
  // replace their parts the same way.
  sprite_ = std::make_unique<Sprite>();
  return *sprite_;
}

BoxCollider2D& Node::add_collider() {
  // The scene must let go of the old collider before the next line frees it.
  if (collider_) scene_->unregister_collider(*collider_);
  collider_ = std::make_unique<BoxCollider2D>();
  collider_->node = this;
  if (active_in_hierarchy_) scene_->register_collider(*collider_);
  return *collider_;
}

ParticleEffect& Node::add_particles() {
  particles_ = std::make_unique<ParticleEffect>();
  return *particles_;
}
Animation& Node::add_animation() {
  animation_ = std::make_unique<Animation>();
  return *animation_;
}
Text& Node::add_text() {
  text_ = std::make_unique<Text>();
  return *text_;
}
Image& Node::add_image() {
  image_ = std::make_unique<Image>();
  return *image_;
}
RawImage& Node::add_raw_image() {
  raw_image_ = std::make_unique<RawImage>();
  return *raw_image_;
}
InputField& Node::add_input_field() {
  input_field_ = std::make_unique<InputField>();
  return *input_field_;
}
Button& Node::add_button() {
  button_ = std::make_unique<Button>();
  return *button_;
}

void Node::play_particles() {
  if (!particles_) return;
  ++particles_->play_count;
  particles_->started_at = scene_->time();
}

void Node::play_animation() {
  if (!animation_) return;
  // The count changes even when two plays fall on the same scene time.
  ++animation_->play_count;
  animation_->started_at = scene_->time();
}

void Node::attach_behaviour(std::unique_ptr<Behaviour> behaviour, const BehaviourType& type) {
  Behaviour& b = *behaviour;
  // The node, type and hooks are filled in before the scene is told, because the behaviour may
  // wake during that call. The reference b survives the move, which passes on ownership without
  // moving the object.
  b.node_ = this;
  b.type_ = &type;
  b.hooks_ = type.hooks;
  hooks_ |= type.hooks;
  behaviours_.push_back(std::move(behaviour));
  scene_->on_behaviour_added(b);
}

}  // namespace corvina
