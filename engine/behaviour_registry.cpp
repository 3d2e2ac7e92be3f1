/*
 * Maps type names to BehaviourType pointers it does not own, so each registered type must outlive
 * the registry.
 */
#include "engine/behaviour_registry.h"

#include <stdexcept>

namespace corvina {

void BehaviourRegistry::add(const BehaviourType& type) {
  // emplace keeps the first entry when the name is taken, so the throw leaves the map unchanged.
  if (!types_.emplace(type.name, &type).second)
    throw std::logic_error("behaviour type '" + type.name + "' is registered twice");
}

const BehaviourType* BehaviourRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

std::vector<const BehaviourType*> BehaviourRegistry::types() const {
  std::vector<const BehaviourType*> all;
  all.reserve(types_.size());
  for (const auto& [name, type] : types_) all.push_back(type);
  return all;
}

}  // namespace corvina
