#pragma once
// The behaviour classes a scene file may name, by type name.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour_type.h"

namespace corvina {

class BehaviourRegistry {
 public:
  /// Adds a class; a second class of the same name is a programming error and throws.
  void add(const BehaviourType& type);
  template <class T>
  void add() {
    add(T::type_info());
  }
  const BehaviourType* find(std::string_view name) const;
  /// Every class, in the order of their names.
  std::vector<const BehaviourType*> types() const;

 private:
  std::map<std::string, const BehaviourType*, std::less<>> types_;
};

}  // namespace corvina
