/*
 * Splits an address into scheme, host, port and target, and rebuilds it from those parts. Parsing
 * lowers the scheme and host and fills in the default port, so comparing origins is a plain
 * comparison of fields. Redirect targets pass through the same parser, and so meet the same checks
 * as a first address.
 */
#include "engine/http/url.h"
#include "engine/text_concat.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace corvina::http {

namespace {

int default_port(std::string_view scheme) {
  return scheme == "https" ? 443 : 80;
}

std::string lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values other than EOF, hence the unsigned char
  // parameter.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool host_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

bool valid_host(std::string_view host) {
  if (host.empty()) return false;
  if (host.front() == '[') {
    // Three characters is the least that leaves something between the brackets. Only the character
    // set is checked, not the form of the IPv6 address.
    if (host.size() < 3 || host.back() != ']') return false;
    return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
      return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
    });
  }
  return std::all_of(host.begin(), host.end(), host_name_char);
}

}  // namespace

std::string Url::origin() const {
  std::string out = concat(scheme, "://", host);
  if (port != default_port(scheme)) out += concat(":", std::to_string(port));
  return out;
}

std::optional<Url> parse_url(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return std::nullopt;
  const size_t colon = text.find("://");
  if (colon == std::string_view::npos) return std::nullopt;
  Url url;
  url.scheme = lower(text.substr(0, colon));
  if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
  const std::string_view rest = text.substr(colon + 3);
  const size_t end = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, end);
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  std::string_view host = authority;
  url.port = default_port(url.scheme);
  // The port is what follows the last colon outside an IPv6 bracket.
  const size_t bracket = authority.rfind(']');
  // In "[::1]:8080" the last colon follows the bracket and starts the port; in "[::1]" it lies
  // inside, so the default port stays.
  const size_t port_colon = authority.rfind(':');
  if (port_colon != std::string_view::npos &&
      (bracket == std::string_view::npos || port_colon > bracket)) {
    const std::string_view digits = authority.substr(port_colon + 1);
    int port = 0;
    const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // from_chars stops at the first character that is not part of a number, so "80x" is caught by
    // comparing p with the end. An empty port, as in "host:", is refused too.
    if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size() || port < 1 ||
        port > 65535)
      return std::nullopt;
    url.port = port;
    host = authority.substr(0, port_colon);
  }
  if (!valid_host(host)) return std::nullopt;
  url.host = lower(host);
  std::string_view target =
      end == std::string_view::npos ? std::string_view("/") : rest.substr(end);
  target = target.substr(0, target.find('#'));
  url.target = target.empty() || target.front() != '/' ? concat("/", target) : std::string(target);
  return url;
}

bool same_origin(const Url& a, const Url& b) {
  return a.scheme == b.scheme && a.host == b.host && a.port == b.port;
}

bool is_loopback_host(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  // Dotted IPv4 with a first part of 127, and four parts of 0 to 255.
  int parts = 0;
  size_t at = 0;
  // `<=` allows one more pass when the text ends in a dot: "127.0.0.1." then yields an empty fifth
  // piece and is refused. Without a final dot, `at` ends one past the size and the loop stops.
  while (at <= host.size()) {
    const size_t dot = std::min(host.find('.', at), host.size());
    const std::string_view piece = host.substr(at, dot - at);
    int value = -1;
    const auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || ec != std::errc() || p != piece.data() + piece.size() || value > 255)
      return false;
    if (parts == 0 && value != 127) return false;
    ++parts;
    at = dot + 1;
  }
  return parts == 4;
}

std::optional<Url> resolve_location(const Url& base, std::string_view location) {
  if (location.find("://") != std::string_view::npos) return parse_url(location);
  // "//host" has to be refused by name, since it also begins with a slash but would name another
  // host.
  if (location.empty() || location.front() != '/' || location.starts_with("//"))
    return std::nullopt;
  return parse_url(base.origin() + std::string(location));
}

std::string percent_encode_segment(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      // Works byte by byte, so "a/b" becomes "a%2Fb" and a two-byte UTF-8 character becomes two
      // escapes.
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  // "." and ".." are path steps, not names, even when every character is allowed.
  if (out == ".") return "%2E";
  if (out == "..") return "%2E%2E";
  return out;
}

}  // namespace corvina::http
