/*
 * Checks JSON numbers before they are stored as floats, and words what was found for the error
 * messages. Failures go through cx.fail, which throws, so code after a check can rely on it.
 */
#include "engine/field_codec.h"

#include <cmath>

namespace corvina {

std::string json_kind(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return "nothing (null)";
    case nlohmann::json::value_t::boolean:
      return "a truth value";
    case nlohmann::json::value_t::string:
      return "a text";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "a whole number";
    case nlohmann::json::value_t::number_float:
      return "a number with a fraction";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array";
    default:
      return "an unreadable value";
  }
}

float json_float(const nlohmann::json& j, FieldContext& cx) {
  const double v = j.get<double>();
  // Written as a negated <= so that NaN would fail too; 1e39 is refused, as a float ends near
  // 3.4e38.
  if (!(std::fabs(v) <= std::numeric_limits<float>::max()))
    cx.fail(concat("the number ", j.dump(), " is too large for a 32-bit float"));
  return static_cast<float>(v);
}

void read_floats(const nlohmann::json& j, float* out, size_t count, FieldContext& cx) {
  // A count of three also accepts two numbers, and out[2] then keeps its earlier value.
  const bool ok = j.is_array() && (j.size() == count || (count == 3 && j.size() == 2));
  if (!ok)
    cx.fail("expected an array of " + std::to_string(count) + " numbers, found " + json_kind(j));
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) cx.fail("expected numbers only, found " + json_kind(j[i]));
    // The place stays pushed while json_float runs, so its error can name the element, such as
    // "[1]".
    cx.push(concat("[", std::to_string(i), "]"));
    out[i] = json_float(j[i], cx);
    cx.pop();
  }
}

}  // namespace corvina
