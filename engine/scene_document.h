#pragma once
// Parses the JSON text of a scene file without recursion and with a nesting limit, so that no
// file, however deep or broken, can exhaust the stack. When the text cannot be read, the
// fault says where in the document reading stopped, for the loader to name the node and field.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace corvina {

/// One step from a JSON container down to a value in it: a key of an object or an index of an
/// array.
struct JsonStep {
  const nlohmann::json* container;
  std::string key;   // when container is an object
  size_t index = 0;  // when container is an array
};

/// Where and why reading stopped. `steps` lead from the document's top value to the value being
/// read; the containers are the partly read document's, valid while it lives.
struct DocumentFault {
  std::string message;
  std::vector<JsonStep> steps;
};

/// The value read from a text, as far as reading went; `fault` is set when it stopped early.
struct ParsedDocument {
  nlohmann::json value;
  std::optional<DocumentFault> fault;
};

/// Reads JSON text whose containers nest at most max_depth deep. A number too large for a
/// double is a fault, like any other text that is not JSON.
ParsedDocument parse_document(std::string_view text, size_t max_depth);

}  // namespace corvina
