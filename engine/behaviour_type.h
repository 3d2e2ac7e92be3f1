#pragma once
// What the engine knows of a behaviour class: its name, hooks, how to make and copy one, its
// methods by name (for delayed calls and button bindings) and its designer-set fields (for the
// scene loader). Each class builds its type once from its describe() function.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/behaviour.h"

namespace corvina {

class FieldContext;
class RefRemap;

struct FieldInfo {
  std::string name;
  /// Reads the field's JSON value into the behaviour; throws LoadError naming the field.
  std::function<void(Behaviour&, const nlohmann::json&, FieldContext&)> read;
  /// Points references into a copied subtree at the copies.
  std::function<void(Behaviour&, const RefRemap&)> remap;
};

struct BehaviourType {
  std::string name;
  uint32_t hooks = 0;
  std::function<std::unique_ptr<Behaviour>()> create;
  std::function<std::unique_ptr<Behaviour>(const Behaviour&)> clone;
  std::unordered_map<std::string, std::function<void(Behaviour&)>> methods;
  std::vector<FieldInfo> fields;

  const FieldInfo* field(std::string_view field_name) const {
    for (const auto& f : fields)
      if (f.name == field_name) return &f;
    return nullptr;
  }
  const std::function<void(Behaviour&)>* method(std::string_view method_name) const {
    auto it = methods.find(std::string(method_name));
    return it == methods.end() ? nullptr : &it->second;
  }
};

}  // namespace corvina

/// Declares the type information of a behaviour class; put it in the class body and
/// CORVINA_DEFINE_BEHAVIOUR in its .cpp file beside its describe() function.
#define CORVINA_BEHAVIOUR(Class)                      \
 public:                                              \
  static const ::corvina::BehaviourType& type_info(); \
  static void describe(::corvina::TypeBuilder<Class>& type)

#define CORVINA_DEFINE_BEHAVIOUR(Class)                                                          \
  const ::corvina::BehaviourType& Class::type_info() {                                           \
    static const ::corvina::BehaviourType type = ::corvina::build_behaviour_type<Class>(#Class); \
    return type;                                                                                 \
  }

namespace corvina {
template <class T>
class TypeBuilder;
}
