#include "core/seen_list.h"

#include <charconv>

#include "engine/type_builder.h"

namespace corvina {

namespace {

std::string_view trimmed(std::string_view piece) {
  while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
  while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
  return piece;
}

}  // namespace

std::optional<SeenList> SeenList::parse(std::string_view text, std::string* bad_piece) {
  SeenList list{std::string(text), {}};
  if (text.empty()) return list;
  size_t from = 0;
  while (true) {
    const size_t comma = text.find(',', from);
    const std::string_view piece =
        trimmed(text.substr(from, (comma == std::string_view::npos ? text.size() : comma) - from));
    int n = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), n);
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size() || n < 1 ||
        n > kLastFlag) {
      if (bad_piece) *bad_piece = std::string(piece);
      return std::nullopt;
    }
    list.numbers.push_back(n);
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return list;
}

}  // namespace corvina
