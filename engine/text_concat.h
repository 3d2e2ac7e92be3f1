#pragma once

#include <string>
#include <string_view>

namespace corvina {

/// Joins pieces of text in order into one string.
///
/// Use it where a chain would start with a literal (`"[" + std::to_string(i) + "]"`): GCC 12
/// at -O3 inlines the insert at the front of such a chain and reports a false -Wrestrict on
/// it. Appending piece by piece is what the chain means and gives the compiler nothing to
/// misread.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  std::string out;
  out.reserve((std::string_view(pieces).size() + ... + 0));
  (out.append(std::string_view(pieces)), ...);
  return out;
}

}  // namespace corvina
