#pragma once
// Builds a behaviour class's type information from its describe() function:
//
//   void Bg_Enter::describe(TypeBuilder<Bg_Enter>& type) {
//     type.field("left_bg_num", &Bg_Enter::left_bg_num);
//     type.field("seen_true", &Bg_Enter::seen_true);
//     type.method("clk_enab_fun", &Bg_Enter::clk_enab_fun);
//   }
//   CORVINA_DEFINE_BEHAVIOUR(Bg_Enter)

#include <functional>
#include <string>

#include "engine/behaviour_type.h"
#include "engine/field_codec.h"

namespace corvina {

/// Flag numbers index the six flag arrays of 105 entries; 0 means none.
constexpr int kLastFlag = 104;

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(BehaviourType& type) : type_(type) {}

  /// A designer-set field read from the scene's "fields" object under this name.
  /// flag_index: every whole number in the value must be a flag number (1 to 104), or 0.
  template <class F>
  void field(std::string name, F T::*member, bool flag_index = false) {
    FieldInfo info;
    info.name = std::move(name);
    info.read = [member, flag_index](Behaviour& b, const nlohmann::json& j, FieldContext& cx) {
      F& value = static_cast<T&>(b).*member;
      FieldCodec<F>::read(j, value, cx);
      if constexpr (std::is_same_v<F, int>) {
        if (flag_index) check_flag(value, cx);
      } else if constexpr (std::is_same_v<F, std::vector<int>>) {
        if (flag_index)
          for (int v : value) check_flag(v, cx);
      } else {
        static_cast<void>(flag_index);  // Only whole numbers can name flags.
      }
    };
    if constexpr (Remappable<F>)
      info.remap = [member](Behaviour& b, const RefRemap& map) {
        FieldCodec<F>::remap(static_cast<T&>(b).*member, map);
      };
    type_.fields.push_back(std::move(info));
  }
  /// A field that holds flag numbers.
  template <class F>
  void flag_field(std::string name, F T::*member) {
    field(std::move(name), member, true);
  }

  /// A method that delayed calls and button bindings can name.
  void method(std::string name, void (T::*fn)()) {
    type_.methods[std::move(name)] = [fn](Behaviour& b) { (static_cast<T&>(b).*fn)(); };
  }

 private:
  static void check_flag(int v, FieldContext& cx) {
    if (v < 0 || v > kLastFlag)
      cx.fail("flag number " + std::to_string(v) + " is outside 1 to " + std::to_string(kLastFlag));
  }
  BehaviourType& type_;
};

template <class T>
BehaviourType build_behaviour_type(std::string name) {
  BehaviourType type;
  type.name = std::move(name);
  type.hooks = hooks_of<T>();
  type.create = [] { return std::make_unique<T>(); };
  type.clone = [](const Behaviour& b) { return std::make_unique<T>(static_cast<const T&>(b)); };
  TypeBuilder<T> builder(type);
  T::describe(builder);
  return type;
}

}  // namespace corvina
