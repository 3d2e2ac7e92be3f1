#pragma once
// A reader for the common case of a scene file: well-formed JSON without \u escapes or a byte
// order mark. It builds the same value as nlohmann's parser in a third of the time, because it
// keeps no token text for messages; whatever it does not take (any fault, and the rarer forms)
// it leaves to the full parser, which also says where the text went wrong.

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace corvina {

/// Reads `text` into `value` when it is one JSON value whose containers nest at most max_depth
/// deep, written without \u escapes and without a byte order mark; the value then equals what
/// nlohmann's parser reads, numbers of the same kind included. Returns false otherwise, and
/// `value` holds a part of the text: the caller then reads it with the full parser.
bool read_json_quickly(std::string_view text, size_t max_depth, nlohmann::json& value);

}  // namespace corvina
