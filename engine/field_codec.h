#pragma once
// Reading designer-set fields from scene JSON. Each field type has a FieldCodec that reads its
// value, refusing a value of the wrong type with a message that the context turns into one
// error naming the file, the node and the field.

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/parts.h"
#include "engine/platform.h"
#include "engine/ref_remap.h"
#include "engine/text_concat.h"

namespace corvina {

/// A scene that cannot be loaded; the message names the file, the node path and the field.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What a codec needs from the loader while it reads one field.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  /// Throws LoadError with the file, node and field (and the nested place) in front.
  [[noreturn]] virtual void fail(const std::string& message) = 0;
  /// The node at a slash path from the scene's root; fails when there is none.
  virtual Node& node_at(const std::string& path) = 0;
  /// Fills an asset from its path relative to the scene file; fails for a path outside the
  /// scene's folder or a missing file.
  virtual void resolve_asset(const std::string& path, Asset& asset) = 0;

  /// Nested places inside a field ("[2]", ".clip") for messages.
  void push(std::string place) { places_.push_back(std::move(place)); }
  void pop() { places_.pop_back(); }
  std::string place() const {
    std::string p;
    for (const auto& s : places_) p += s;
    return p;
  }

 private:
  std::vector<std::string> places_;
};

std::string json_kind(const nlohmann::json& j);

template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static void read(const nlohmann::json& j, bool& v, FieldContext& cx) {
    if (!j.is_boolean()) cx.fail("expected true or false, found " + json_kind(j));
    v = j.get<bool>();
  }
};

template <>
struct FieldCodec<int> {
  static void read(const nlohmann::json& j, int& v, FieldContext& cx) {
    if (!j.is_number_integer()) cx.fail("expected a whole number, found " + json_kind(j));
    if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                               : (j.get<int64_t>() < std::numeric_limits<int>::min() ||
                                  j.get<int64_t>() > std::numeric_limits<int>::max()))
      cx.fail("the number " + j.dump() + " does not fit a 32-bit integer");
    v = j.get<int>();
  }
};

/// A number as a float; fails for one beyond a float's range, which no conversion may take.
float json_float(const nlohmann::json& j, FieldContext& cx);

template <>
struct FieldCodec<float> {
  static void read(const nlohmann::json& j, float& v, FieldContext& cx) {
    if (!j.is_number()) cx.fail("expected a number, found " + json_kind(j));
    v = json_float(j, cx);
  }
};

template <>
struct FieldCodec<std::string> {
  static void read(const nlohmann::json& j, std::string& v, FieldContext& cx) {
    if (!j.is_string()) cx.fail("expected a text, found " + json_kind(j));
    v = j.get<std::string>();
  }
};

void read_floats(const nlohmann::json& j, float* out, size_t count, FieldContext& cx);

template <>
struct FieldCodec<Vec2> {
  static void read(const nlohmann::json& j, Vec2& v, FieldContext& cx) {
    read_floats(j, &v.x, 2, cx);
  }
};
template <>
struct FieldCodec<Vec3> {
  static void read(const nlohmann::json& j, Vec3& v, FieldContext& cx) {
    read_floats(j, &v.x, 3, cx);
  }
};
template <>
struct FieldCodec<Color> {
  static void read(const nlohmann::json& j, Color& v, FieldContext& cx) {
    read_floats(j, &v.r, 4, cx);
  }
};

template <>
struct FieldCodec<NodeRef> {
  static void read(const nlohmann::json& j, NodeRef& v, FieldContext& cx) {
    if (j.is_null()) {
      v = NodeRef();
      return;
    }
    if (!j.is_string()) cx.fail("expected a node path, found " + json_kind(j));
    v = cx.node_at(j.get<std::string>()).ref();
  }
  static void remap(NodeRef& v, const RefRemap& map) {
    if (Node* n = v.get()) v = map.map(n)->ref();
  }
};

template <class T>
struct FieldCodec<BehaviourRef<T>> {
  static void read(const nlohmann::json& j, BehaviourRef<T>& v, FieldContext& cx) {
    if (j.is_null()) {
      v = BehaviourRef<T>();
      return;
    }
    if (!j.is_string()) cx.fail("expected the path of a node with a " + T::type_info().name);
    Node& n = cx.node_at(j.get<std::string>());
    T* b = n.behaviour<T>();
    if (!b) cx.fail("node '" + j.get<std::string>() + "' has no " + T::type_info().name);
    v = BehaviourRef<T>(b);
  }
  static void remap(BehaviourRef<T>& v, const RefRemap& map) {
    if (T* b = v.get()) v = BehaviourRef<T>(map.map(b));
  }
};

template <class A>
struct FieldCodec<A, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static void read(const nlohmann::json& j, A& v, FieldContext& cx) {
    if (j.is_null()) {
      v = A();
      return;
    }
    if (!j.is_string()) cx.fail("expected a file path, found " + json_kind(j));
    cx.resolve_asset(j.get<std::string>(), v);
  }
};

template <>
struct FieldCodec<CursorMode> {
  static void read(const nlohmann::json& j, CursorMode& v, FieldContext& cx) {
    if (j == "automatic")
      v = CursorMode::automatic;
    else if (j == "force_software")
      v = CursorMode::force_software;
    else
      cx.fail("expected \"automatic\" or \"force_software\", found " +
              (j.is_string() ? j.dump() : json_kind(j)));
  }
};

template <class T>
concept Remappable = requires(T& v, const RefRemap& m) {
  FieldCodec<T>::remap(v, m);
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(const nlohmann::json& j, std::vector<T>& v, FieldContext& cx) {
    if (!j.is_array()) cx.fail("expected an array, found " + json_kind(j));
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      cx.push(concat("[", std::to_string(i), "]"));
      FieldCodec<T>::read(j[i], v[i], cx);
      cx.pop();
    }
  }
  static void remap(std::vector<T>& v, const RefRemap& map) requires Remappable<T> {
    for (T& e : v) FieldCodec<T>::remap(e, map);
  }
};

/// Plain records inside a behaviour (a sound entry, an ad record) describe their fields with
/// a static describe_record(RecordBuilder<R>&).
template <class R>
class RecordBuilder {
 public:
  struct Field {
    std::string name;
    std::function<void(R&, const nlohmann::json&, FieldContext&)> read;
  };
  template <class F>
  void field(std::string name, F R::*member) {
    fields_.push_back({std::move(name), [member](R& r, const nlohmann::json& j, FieldContext& cx) {
                         FieldCodec<F>::read(j, r.*member, cx);
                       }});
  }
  const std::vector<Field>& fields() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

template <class R>
concept Record = requires(RecordBuilder<R>& b) {
  R::describe_record(b);
};

template <Record R>
struct FieldCodec<R> {
  static const RecordBuilder<R>& record() {
    static const RecordBuilder<R> builder = [] {
      RecordBuilder<R> b;
      R::describe_record(b);
      return b;
    }();
    return builder;
  }
  static void read(const nlohmann::json& j, R& v, FieldContext& cx) {
    if (!j.is_object()) cx.fail("expected an object, found " + json_kind(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
      const auto& fields = record().fields();
      auto f =
          std::find_if(fields.begin(), fields.end(), [&](auto& x) { return x.name == it.key(); });
      cx.push("." + it.key());
      if (f == fields.end()) cx.fail("unknown field");
      f->read(v, it.value(), cx);
      cx.pop();
    }
  }
};

}  // namespace corvina
