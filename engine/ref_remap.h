#pragma once
// The map from the nodes of an original subtree to their copies, used to point the copies'
// references inside the subtree at the copies.

#include <unordered_map>

#include "engine/node.h"

namespace corvina {

class RefRemap {
 public:
  void add(const Node* original, Node* copy) { nodes_[original] = copy; }
  /// The copy of n, or n itself when it lies outside the copied subtree.
  Node* map(Node* n) const {
    auto it = nodes_.find(n);
    return it == nodes_.end() ? n : it->second;
  }
  /// The behaviour at the same place on the copied node, or b itself.
  template <class T>
  T* map(T* b) const {
    if (!b) return b;
    Node* copy = map(&b->node());
    if (copy == &b->node()) return b;
    const auto& originals = b->node().behaviours();
    for (size_t i = 0; i < originals.size(); ++i)
      if (originals[i].get() == b) return dynamic_cast<T*>(copy->behaviours()[i].get());
    return b;
  }

 private:
  std::unordered_map<const Node*, Node*> nodes_;
};

}  // namespace corvina
