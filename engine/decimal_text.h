#pragma once
// Decimal numbers read from text with the rules of std::from_chars in its general format: no
// leading space, no '+', no hexadecimal, the whole text consumed, and a value the type cannot
// hold refused. Built on strtod, since the web build's standard library has no floating-point
// from_chars.

#include <optional>
#include <string_view>

namespace corvina {

/// The number the whole of `text` spells, or none.
std::optional<double> parse_double(std::string_view text);
/// As parse_double, rounded once to float (not through double).
std::optional<float> parse_float(std::string_view text);

}  // namespace corvina
