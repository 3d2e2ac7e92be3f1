#pragma once
// A room's `seen_true` text: seen_arr numbers separated by commas ("2, 5"). The scene loader
// reads it with the codec below, so a piece that is not a flag number refuses the scene file,
// naming the file, node and field, instead of failing the first time the room shows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/field_codec.h"

namespace corvina {

struct SeenList {
  /// The text as the scene wrote it.
  std::string text;
  /// Its numbers in order, each 1 to 104.
  std::vector<int> numbers;

  /// Reads a list. Empty text is an empty list; spaces around a piece are allowed. Returns
  /// nothing and puts the offending piece in `bad_piece` when a piece is not a whole number
  /// from 1 to 104.
  static std::optional<SeenList> parse(std::string_view text, std::string* bad_piece = nullptr);
};

template <>
struct FieldCodec<SeenList> {
  static void read(const nlohmann::json& j, SeenList& v, FieldContext& cx) {
    if (!j.is_string()) cx.fail("expected a text, found " + json_kind(j));
    std::string bad;
    std::optional<SeenList> list = SeenList::parse(j.get<std::string>(), &bad);
    if (!list)
      cx.fail("'" + bad +
              "' is not a flag number from 1 to 104 (expected numbers separated by commas)");
    v = std::move(*list);
  }
};

}  // namespace corvina
