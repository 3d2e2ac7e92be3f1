/*
 * Parses a number by first refusing forms that only strtod takes, then running strtod or strtof on
 * a copy and checking that it used the whole text.
 */
#include "engine/decimal_text.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace corvina {

namespace {

// What strtod takes but from_chars does not: leading space, a plus sign, a hexadecimal form.
bool from_chars_would_refuse(std::string_view text) {
  if (text.empty()) return true;
  std::size_t i = 0;
  // Only one minus is skipped, so "--5" and a lone "-" are both refused below.
  if (text[0] == '-') i = 1;
  if (i >= text.size()) return true;
  const unsigned char first = static_cast<unsigned char>(text[i]);
  if (std::isspace(first) || first == '+' || first == '-') return true;
  if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X'))
    return true;
  return false;
}

template <typename T, typename Parse>
std::optional<T> parse(std::string_view text, Parse strto) {
  if (from_chars_would_refuse(text)) return std::nullopt;
  const std::string copy(text);  // strtod needs the terminating zero
  char* end = nullptr;
  // strtod does not reset errno, so an ERANGE left from earlier would refuse a good number.
  errno = 0;
  const T value = strto(copy.c_str(), &end);
  // For "12ab" end stops after two of the four characters; "1e999" overflows and sets ERANGE.
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> parse_double(std::string_view text) {
  return parse<double>(text, [](const char* s, char** e) { return std::strtod(s, e); });
}

std::optional<float> parse_float(std::string_view text) {
  return parse<float>(text, [](const char* s, char** e) { return std::strtof(s, e); });
}

}  // namespace corvina
