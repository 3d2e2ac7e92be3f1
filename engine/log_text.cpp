/*
 * Copies text for the log, writing bytes outside printable ASCII as hex escapes. The limit counts
 * input bytes, not output: with max_chars 2, an "a", a newline and a "b" give "a\x0a...".
 */
#include "engine/log_text.h"

namespace corvina {

std::string loggable(std::string_view text, size_t max_chars) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() < max_chars ? text.size() : max_chars);
  for (size_t i = 0; i < text.size() && i < max_chars; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte >= 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += text[i];
    }
  }
  if (text.size() > max_chars) out += "...";
  return out;
}

}  // namespace corvina
