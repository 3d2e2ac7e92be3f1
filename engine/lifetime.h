#pragma once
// Weak references to scene objects. A node or behaviour owns a Lifetime token; a reference holds
// the token and tells whether its target is gone instead of following a dangling pointer.

#include <memory>

namespace corvina {

struct Lifetime {
  bool alive = true;
};
using LifetimeToken = std::shared_ptr<Lifetime>;

class Node;

/// A reference to a node that reads as empty once the node has been destroyed.
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(Node* node, LifetimeToken life) : node_(node), life_(std::move(life)) {}

  Node* get() const { return life_ && life_->alive ? node_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  Node* operator->() const { return get(); }
  Node& operator*() const { return *get(); }
  bool operator==(const NodeRef& o) const { return get() == o.get(); }
  bool operator==(const Node* n) const { return get() == n; }

 private:
  Node* node_ = nullptr;
  LifetimeToken life_;
};

}  // namespace corvina
