/*
 * Holds the node tree and runs it frame by frame. Creating or cloning nodes leads to
 * on_active_changed, which refreshes the active state below a node and registers colliders, then
 * lets apply_state wake, enable or disable the behaviours. An enabled behaviour queues for its
 * start, and after that sits in the stepping list while enabled if it has the frame-step hook.
 * Destruction is put off to the end of step, so the frame's hooks can still use nodes queued for
 * it. Members of the behaviour and collider lists carry their own slot numbers, which must change
 * together with the lists.
 */
#include "engine/scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/behaviour_type.h"
#include "engine/overlap_tracker.h"
#include "engine/platform.h"
#include "engine/pointer_router.h"
#include "engine/ref_remap.h"
#include "engine/tween/tween_manager.h"

namespace corvina {

Scene::Scene(Platform& platform)
    : platform_(platform),
      tweens_(std::make_unique<TweenManager>()),
      pointer_(std::make_unique<PointerRouter>(*this)),
      overlaps_(std::make_unique<OverlapTracker>(*this)) {
  camera_.set_screen_size(platform.screen_size());
}

Scene::~Scene() {
  // Behaviours are torn down without their hooks; the tree goes with the scene.
  running_ = false;
  // The tree goes before the scene's other members, which are still whole while the nodes are torn
  // down.
  root_.reset();
}

Node& Scene::create_node(std::string name, Node* parent, size_t index) {
  auto node = std::unique_ptr<Node>(new Node(*this, std::move(name)));
  Node& ref = *node;
  if (!parent && !root_) {
    root_ = std::move(node);
  } else {
    Node& p = parent ? *parent : *root_;
    ref.parent_ = &p;
    const size_t at = std::min(index, p.children_.size());
    p.children_.insert(p.children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
  }
  if (running_) on_active_changed(ref);
  return ref;
}

std::unique_ptr<Node> Scene::clone_subtree(const Node& original, Node* parent,
                                           std::vector<std::pair<const Node*, Node*>>& map) {
  auto copy = std::unique_ptr<Node>(new Node(*this, original.name_));
  Node& c = *copy;
  map.emplace_back(&original, &c);
  c.parent_ = parent;
  c.tag_ = original.tag_;
  // Just the node's own switch is copied; its state in the hierarchy is worked out once the copy
  // is in the tree.
  c.active_self_ = original.active_self_;
  c.position_ = original.position_;
  c.scale_ = original.scale_;
  c.rotation_ = original.rotation_;
  auto copy_part = [](const auto& from, auto& to) {
    if (from) to = std::make_unique<std::decay_t<decltype(*from)>>(*from);
  };
  copy_part(original.sprite_, c.sprite_);
  copy_part(original.particles_, c.particles_);
  copy_part(original.animation_, c.animation_);
  copy_part(original.text_, c.text_);
  copy_part(original.image_, c.image_);
  copy_part(original.raw_image_, c.raw_image_);
  copy_part(original.input_field_, c.input_field_);
  copy_part(original.button_, c.button_);
  if (original.collider_) {
    c.collider_ = std::make_unique<BoxCollider2D>(*original.collider_);
    c.collider_->node = &c;
    // The copied slots belong to the original: kept, they would make register_collider return at
    // once. An id of 0 asks for a new one there.
    c.collider_->registry_slot = -1;
    c.collider_->listener_slot = -1;
    c.collider_->id = 0;
  }
  for (const auto& b : original.behaviours_) {
    auto clone = b->type_->clone(*b);
    clone->node_ = &c;
    clone->type_ = b->type_;
    clone->hooks_ = b->hooks_;
    c.behaviours_.push_back(std::move(clone));
  }
  c.hooks_ = original.hooks_;
  for (const auto& child : original.children_)
    c.children_.push_back(clone_subtree(*child, &c, map));
  return copy;
}

Node& Scene::instantiate(const Node& original, Node& parent) {
  std::vector<std::pair<const Node*, Node*>> map;
  auto copy = clone_subtree(original, &parent, map);
  RefRemap remap;
  for (auto [from, to] : map) remap.add(from, to);
  // References are moved after the whole subtree is copied, since a field may point to a node
  // cloned later, and before activation, so that wake sees the copies.
  for (auto [from, to] : map)
    for (const auto& b : to->behaviours_)
      for (const FieldInfo& f : b->type_->fields)
        if (f.remap) f.remap(*b, remap);
  Node& ref = *copy;
  // Attached last, so cloning a node into its own subtree does not copy the copy.
  parent.children_.push_back(std::move(copy));
  if (running_) on_active_changed(ref);
  return ref;
}

void Scene::destroy(Node& node) {
  if (node.destroy_pending_) return;
  if (&node == root_.get()) throw std::logic_error("the scene's root node cannot be destroyed");
  node.destroy_pending_ = true;
  destroy_queue_.push_back(&node);
}

void Scene::begin() {
  if (running_ || !root_) return;
  running_ = true;
  on_active_changed(*root_);
}

// Recomputes active-in-hierarchy below top, registering colliders and collecting the
// behaviours whose state must change. The walk stops where nothing changes.
void Scene::refresh_subtree(Node& top, std::vector<Behaviour*>& changed) {
  const bool parent_active = top.parent_ ? top.parent_->active_in_hierarchy_ : true;
  const bool active = top.active_self_ && parent_active;
  if (active == top.active_in_hierarchy_) return;
  // Set before the children are visited, as they read it from their parent.
  top.active_in_hierarchy_ = active;
  if (top.collider_) {
    if (active)
      register_collider(*top.collider_);
    else
      unregister_collider(*top.collider_);
  }
  // Collected rather than called here, because a hook could change the lists this walk is reading.
  for (const auto& b : top.behaviours_) changed.push_back(b.get());
  for (const auto& c : top.children_) refresh_subtree(*c, changed);
}

// Lets build make a group of nodes before any of them is woken, then activates the returned ones
// in order. Activations held back meanwhile are not replayed for other nodes. If build throws, the
// hold is lifted and nothing is activated.
void Scene::build_then_activate(const std::function<std::vector<Node*>()>& build) {
  holding_activation_ = true;
  std::vector<Node*> built;
  try {
    built = build();
  } catch (...) {
    holding_activation_ = false;
    throw;
  }
  holding_activation_ = false;
  for (Node* n : built) on_active_changed(*n);
}

void Scene::on_active_changed(Node& node) {
  if (!running_ || holding_activation_) return;
  std::vector<Behaviour*> changed;
  refresh_subtree(node, changed);
  // A hook may switch other nodes; each behaviour is brought to the state its node has when
  // its turn comes, so nothing is called twice or out of step.
  for (Behaviour* b : changed) apply_state(*b);
}

void Scene::on_behaviour_added(Behaviour& b) {
  // A collider already in the scene starts listening with its node's first listener.
  if (BoxCollider2D* c = b.node_->collider_.get();
      c && c->registry_slot >= 0 && (b.hooks_ & kHookOverlap))
    set_listening(*c, true);
  if (running_ && !holding_activation_) apply_state(b);
}

void Scene::apply_state(Behaviour& b) {
  if (b.destroyed()) return;
  if (b.node_->active_in_hierarchy_ && !b.enabled_) {
    if (!b.woken_) {
      // Set before the call, so a switch inside wake cannot wake it again.
      b.woken_ = true;
      b.wake();
      // wake may have switched the node off, or off and on again, in which case a nested call has
      // already enabled b.
      if (!b.node_->active_in_hierarchy_ || b.enabled_) return;
    }
    // State and lists are settled before on_enable, so a hook that switches the node off gets a
    // matching on_disable.
    b.enabled_ = true;
    set_enabled_slot(b, true);
    // Before its start a behaviour takes no frame steps; run_pending_starts adds it then.
    if (b.started_ && (b.hooks_ & kHookFrameStep)) set_stepping_slot(b, true);
    if (!b.started_ && !b.start_queued_) {
      b.start_queued_ = true;
      pending_start_.push_back(&b);
    }
    b.on_enable();
  } else if (!b.node_->active_in_hierarchy_ && b.enabled_) {
    b.enabled_ = false;
    set_enabled_slot(b, false);
    set_stepping_slot(b, false);
    b.on_disable();
  }
}

void Scene::set_enabled_slot(Behaviour& b, bool enabled) {
  if (enabled && b.enabled_slot_ < 0) {
    b.enabled_slot_ = static_cast<int>(enabled_.size());
    enabled_.push_back(&b);
  } else if (!enabled && b.enabled_slot_ >= 0) {
    // Nulled instead of erased, so a walk by index is not shifted; compact closes the gaps at the
    // end of the step.
    enabled_[static_cast<size_t>(b.enabled_slot_)] = nullptr;
    b.enabled_slot_ = -1;
  }
}

void Scene::set_stepping_slot(Behaviour& b, bool stepping) {
  if (stepping && b.stepping_slot_ < 0) {
    b.stepping_slot_ = static_cast<int>(stepping_.size());
    stepping_.push_back(&b);
  } else if (!stepping && b.stepping_slot_ >= 0) {
    stepping_[static_cast<size_t>(b.stepping_slot_)] = nullptr;
    b.stepping_slot_ = -1;
  }
}

// Closes the gaps in place and rewrites the slots: in {a, null, b}, b moves from slot 2 to 1. No
// index walk over the list may be under way.
void Scene::compact(std::vector<Behaviour*>& list, int Behaviour::*slot) {
  size_t out = 0;
  for (Behaviour* b : list) {
    if (!b) continue;
    b->*slot = static_cast<int>(out);
    list[out++] = b;
  }
  list.resize(out);
}

int Scene::enabled_behaviour_count() const {
  return static_cast<int>(
      std::count_if(enabled_.begin(), enabled_.end(), [](auto* b) { return b; }));
}
int Scene::stepping_behaviour_count() const {
  return static_cast<int>(
      std::count_if(stepping_.begin(), stepping_.end(), [](auto* b) { return b; }));
}

void Scene::run_pending_starts() {
  // Starts may activate further behaviours; those queue behind and start in this same pass.
  for (size_t i = 0; i < pending_start_.size(); ++i) {
    Behaviour* b = pending_start_[i];
    if (!b) continue;
    b->start_queued_ = false;
    if (!b->enabled_ || b->started_) continue;  // queued again when next enabled
    // Set first, so that being switched off and on inside start does not queue it again.
    b->started_ = true;
    b->start();
    if (b->enabled_ && (b->hooks_ & kHookFrameStep)) set_stepping_slot(*b, true);
  }
  pending_start_.clear();
}

void Scene::run_frame_steps() {
  const size_t count = stepping_.size();  // behaviours that start during the walk step next frame
  for (size_t i = 0; i < count; ++i)
    if (Behaviour* b = stepping_[i]) b->frame_step();
}

void Scene::add_routine(Behaviour& owner, std::function<bool()> poll) {
  routines_.push_back(Routine{owner.lifetime(), std::move(poll)});
}

void Scene::run_routines() {
  // Routines started while these are polled go to the end of the list and run from the next
  // frame. Starting one may move the list in memory, so the poll runs from a local copy and
  // the slot is found again by its index afterwards.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!routines_[i].poll) continue;
    if (!routines_[i].owner_life->alive) {
      routines_[i].poll = nullptr;
      continue;
    }
    std::function<bool()> poll = std::exchange(routines_[i].poll, nullptr);
    // A poll that returns true has finished: its slot stays empty and is erased below.
    if (!poll()) routines_[i].poll = std::move(poll);
  }
  std::erase_if(routines_, [](const Routine& r) { return !r.poll; });
}

void Scene::step(float dt) {
  if (!running_) begin();
  if (frame_ == 1) run_after_first_frame_now();
  ++frame_;
  delta_ = dt;
  time_ += dt;
  input_.keys_this_frame_.swap(input_.pending_keys_);
  input_.pending_keys_.clear();
  run_pending_starts();
  pointer_->process(input_);
  // A second pass, so behaviours enabled by pointer handlers start before this frame's steps.
  run_pending_starts();
  run_frame_steps();
  delayed_calls_.run_due(time_);
  run_routines();
  tweens_->step(dt);
  overlaps_->update();
  // Comes after the frame's steps, delayed calls and polls, and before the compacting that clears
  // the nulls destruction leaves.
  commit_destroys();
  compact(enabled_, &Behaviour::enabled_slot_);
  compact(stepping_, &Behaviour::stepping_slot_);
}

void Scene::commit_destroys() {
  // on_destroy may queue more nodes, so rounds run until none are left.
  while (!destroy_queue_.empty()) {
    std::vector<Node*> queue;
    queue.swap(destroy_queue_);
    std::vector<LifetimeToken> lives;
    lives.reserve(queue.size());
    // Tokens are copied up front: once an ancestor is destroyed, a queued descendant's pointer can
    // no longer be read.
    for (Node* n : queue) lives.push_back(n->life_);
    for (size_t i = 0; i < queue.size(); ++i)
      if (lives[i]->alive) destroy_now(*queue[i]);  // skip nodes that went with an ancestor
  }
}

void Scene::destroy_now(Node& node) {
  // Switch the subtree off so that enabled behaviours get on_disable and colliders leave.
  node.active_self_ = false;
  on_active_changed(node);
  std::vector<Behaviour*> all;
  auto collect = [&](auto&& self, Node& n) -> void {
    for (const auto& b : n.behaviours_) all.push_back(b.get());
    for (const auto& c : n.children_) self(self, *c);
  };
  collect(collect, node);
  // These hooks run before the subtree is freed, so they can still reach the rest of it;
  // behaviours that were never woken get no call.
  for (Behaviour* b : all)
    if (b->woken_) b->on_destroy();
  for (Behaviour* b : all) {
    b->life_->alive = false;
    if (b->start_queued_)
      std::replace(pending_start_.begin(), pending_start_.end(), b,
                   static_cast<Behaviour*>(nullptr));
    set_enabled_slot(*b, false);
    set_stepping_slot(*b, false);
  }
  Node* parent = node.parent_;
  auto& siblings = parent->children_;
  auto it =
      std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &node; });
  if (it != siblings.end()) siblings.erase(it);  // frees the subtree
}

void Scene::register_collider(BoxCollider2D& c) {
  if (c.registry_slot >= 0) return;
  if (c.id == 0) c.id = next_collider_id_++;
  c.registry_slot = static_cast<int>(colliders_.size());
  colliders_.push_back(&c);
  if (c.node->hooks() & kHookOverlap) set_listening(c, true);
}

void Scene::unregister_collider(BoxCollider2D& c) {
  if (c.registry_slot < 0) return;
  const auto slot = static_cast<size_t>(c.registry_slot);
  // The last collider fills the hole: removing slot 1 of four moves slot 3 there. When the removed
  // one is itself last, it is written onto itself, which is why its slot is set to -1 afterwards.
  colliders_[slot] = colliders_.back();
  colliders_[slot]->registry_slot = static_cast<int>(slot);
  colliders_.pop_back();
  c.registry_slot = -1;
  set_listening(c, false);
  c.id = next_collider_id_++;  // a collider that comes back starts fresh pairs
}

void Scene::set_listening(BoxCollider2D& c, bool listening) {
  if (listening && c.listener_slot < 0) {
    c.listener_slot = static_cast<int>(listening_.size());
    listening_.push_back(&c);
  } else if (!listening && c.listener_slot >= 0) {
    const auto slot = static_cast<size_t>(c.listener_slot);
    listening_[slot] = listening_.back();
    listening_[slot]->listener_slot = static_cast<int>(slot);
    listening_.pop_back();
    c.listener_slot = -1;
  }
}

namespace {
// A node with several parts counts by the first of these; one with none, such as a bare collider,
// counts as 0.
int sorting_order(const Node& n) {
  if (n.sprite()) return n.sprite()->sorting_order;
  if (n.image()) return n.image()->sorting_order;
  if (n.raw_image()) return n.raw_image()->sorting_order;
  if (n.text()) return n.text()->sorting_order;
  return 0;
}

// Sibling indices from the root down to n: the node's place in drawing order.
void tree_place(const Node& n, std::vector<int>& out) {
  if (n.parent()) tree_place(*n.parent(), out);
  out.push_back(n.sibling_index());
}
}  // namespace

bool Scene::drawn_above(const Node& a, const Node& b) {
  const int sa = sorting_order(a), sb = sorting_order(b);
  if (sa != sb) return sa > sb;
  std::vector<int> pa, pb;
  tree_place(a, pa);
  tree_place(b, pb);
  // Later siblings and descendants come out above: {0, 2} beats {0, 1, 5}, and a child {0, 1, 0}
  // beats its parent {0, 1}. A node is not above itself.
  return std::lexicographical_compare(pb.begin(), pb.end(), pa.begin(), pa.end());
}

bool Scene::contains(const BoxCollider2D& c, Vec2 world) {
  const Affine m = c.node->world_transform();
  const float det = m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0];
  if (std::fabs(det) < 1e-12f) return false;  // turned edge-on
  const float dx = world.x - m.t.x, dy = world.y - m.t.y;
  // Inverts the x and y part of the transform. At scale 2 with the node at (1, 0), the point (3,
  // 0) gives dx 2, det 4 and lx 1, which still hits a box 2 wide with no offset, as edges count.
  const float lx = (dx * m.m[1][1] - m.m[0][1] * dy) / det;
  const float ly = (m.m[0][0] * dy - dx * m.m[1][0]) / det;
  return std::fabs(lx - c.offset.x) <= c.size.x / 2 && std::fabs(ly - c.offset.y) <= c.size.y / 2;
}

BoxCollider2D* Scene::collider_at(Vec2 world) const {
  BoxCollider2D* best = nullptr;
  // Swap removal shuffles this list, so its order says nothing of depth; drawn_above decides.
  for (BoxCollider2D* c : colliders_) {
    if (!c->enabled || !contains(*c, world)) continue;
    if (!best || drawn_above(*c->node, *best->node)) best = c;
  }
  return best;
}

}  // namespace corvina
