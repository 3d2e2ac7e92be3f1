#include "engine/json_quick_reader.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace corvina {

namespace {

using nlohmann::json;

class QuickReader {
 public:
  QuickReader(std::string_view text, size_t max_depth, json& out)
      : p_(text.data()), end_(text.data() + text.size()), max_depth_(max_depth), out_(out) {}

  // Without recursion, like the full parser's builder: the open containers are a list.
  bool read() {
    enum class Next { value, after_value, key };
    Next next = Next::value;
    for (;;) {
      skip_space();
      switch (next) {
        case Next::value:
          if (p_ == end_) return false;
          if (*p_ == '{' || *p_ == '[') {
            if (open_.size() >= max_depth_) return false;
            const bool object = *p_ == '{';
            ++p_;
            open_.push_back(put(object ? json(json::value_t::object) : json(json::value_t::array)));
            skip_space();
            if (p_ != end_ && *p_ == (object ? '}' : ']')) {
              ++p_;
              open_.pop_back();
              next = Next::after_value;
            } else {
              next = object ? Next::key : Next::value;
            }
            continue;
          }
          if (!scalar()) return false;
          next = Next::after_value;
          continue;
        case Next::after_value: {
          if (open_.empty()) return p_ == end_;
          if (p_ == end_) return false;
          const bool object = open_.back()->is_object();
          if (*p_ == ',') {
            ++p_;
            next = object ? Next::key : Next::value;
          } else if (*p_ == (object ? '}' : ']')) {
            ++p_;
            open_.pop_back();
          } else {
            return false;
          }
          continue;
        }
        case Next::key: {
          if (p_ == end_ || *p_ != '"') return false;
          std::string key;
          if (!string(key)) return false;
          skip_space();
          if (p_ == end_ || *p_ != ':') return false;
          ++p_;
          // A repeated key keeps the last value, as with the full parser.
          slot_ =
              &open_.back()->get_ref<json::object_t&>().try_emplace(std::move(key)).first->second;
          next = Next::value;
          continue;
        }
      }
    }
  }

 private:
  void skip_space() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  json* put(json&& v) {
    if (open_.empty()) {
      out_ = std::move(v);
      return &out_;
    }
    json& top = *open_.back();
    if (top.is_array()) {
      // Pointers into an array stay valid: nothing is added to it while its last element is
      // open.
      auto& items = top.get_ref<json::array_t&>();
      // Most arrays of a scene are points and colours: one allocation instead of three.
      if (items.capacity() == 0) items.reserve(4);
      items.push_back(std::move(v));
      return &items.back();
    }
    *slot_ = std::move(v);
    return slot_;
  }

  bool literal(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
      return false;
    p_ += word.size();
    return true;
  }

  bool scalar() {
    switch (*p_) {
      case '"': {
        std::string s;
        if (!string(s)) return false;
        put(json(std::move(s)));
        return true;
      }
      case 't':
        return literal("true") && put(json(true));
      case 'f':
        return literal("false") && put(json(false));
      case 'n':
        return literal("null") && put(json(nullptr));
      default:
        return number();
    }
  }

  static bool continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return c >= low && c <= high;
  }

  // The bytes of one UTF-8 character starting at p_, which is not ASCII; 0 when they are not
  // one of the well-formed sequences the full parser takes.
  size_t utf8_length() const {
    const auto at = [&](size_t i) -> unsigned char {
      return p_ + i < end_ ? static_cast<unsigned char>(p_[i]) : 0;
    };
    const unsigned char c = at(0);
    if (c >= 0xC2 && c <= 0xDF) return continuation(at(1)) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
      const unsigned char low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
      return continuation(at(1), low, high) && continuation(at(2)) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
      const unsigned char low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
      return continuation(at(1), low, high) && continuation(at(2)) && continuation(at(3)) ? 4 : 0;
    }
    return 0;
  }

  // A string from its opening quote at p_; \u escapes are left to the full parser.
  bool string(std::string& out) {
    ++p_;
    for (;;) {
      const char* run = p_;
      while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
             static_cast<unsigned char>(*p_) < 0x80)
        ++p_;
      out.append(run, p_);
      if (p_ == end_) return false;
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c >= 0x80) {
        const size_t n = utf8_length();
        if (n == 0) return false;
        out.append(p_, n);
        p_ += n;
        continue;
      }
      // A backslash.
      if (++p_ == end_) return false;
      switch (*p_) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        default:
          return false;
      }
      ++p_;
    }
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  // A decimal of at most 15 digits with a power of ten up to 22 either way: both are exact
  // doubles, so one multiplication or division rounds as the C library's reading does. False
  // for other powers, which take the C library's reading.
  static bool exact_double(const char* int_digits, const char* int_end, const char* fraction,
                           const char* fraction_end, const char* exponent, const char* end,
                           bool exponent_negative, bool negative, double& out) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    long long mantissa = 0;
    for (const char* d = int_digits; d != int_end; ++d) mantissa = mantissa * 10 + (*d - '0');
    for (const char* d = fraction; d != fraction_end; ++d) mantissa = mantissa * 10 + (*d - '0');
    long long power = 0;
    for (const char* d = exponent; d != end; ++d) power = power * 10 + (*d - '0');
    const long long scale = (exponent_negative ? -power : power) - (fraction_end - fraction);
    if (scale < -22 || scale > 22) return false;
    double v = static_cast<double>(mantissa);
    if (scale >= 0)
      v *= kPowers[scale];
    else
      v /= kPowers[-scale];
    out = negative ? -v : v;
    return true;
  }

  // A number as the full parser reads it: an integer when it has no fraction or exponent and
  // fits, a double otherwise; a double too large is left to the full parser's message.
  bool number() {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_) return false;
    if (*p_ == '0') {
      ++p_;
    } else if (digit(*p_)) {
      while (p_ != end_ && digit(*p_)) ++p_;
    } else {
      return false;
    }
    const char* int_end = p_;
    const char* fraction = p_;
    bool integer = true;
    if (p_ != end_ && *p_ == '.') {
      integer = false;
      fraction = ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    const char* fraction_end = p_;
    const char* exponent = p_;
    bool exponent_negative = false;
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      integer = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) exponent_negative = *p_++ == '-';
      exponent = p_;
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    if (integer && p_ - start <= 18 + negative) {
      // Up to 18 digits cannot overflow: no need for the C library's reading.
      unsigned long long digits = 0;
      for (const char* d = start + negative; d != p_; ++d)
        digits = digits * 10 + static_cast<unsigned>(*d - '0');
      if (negative) return put(json(-static_cast<json::number_integer_t>(digits))) != nullptr;
      return put(json(static_cast<json::number_unsigned_t>(digits))) != nullptr;
    }
    if (!integer) {
      const auto digits = (int_end - start - negative) + (fraction_end - fraction);
      double v = 0;
      if (digits <= 15 && p_ - exponent <= 3 &&
          exact_double(start + negative, int_end, fraction, fraction_end, exponent, p_,
                       exponent_negative, negative, v)) {
        put(json(v));
        return true;
      }
    }
    token_.assign(start, p_);
    char* stop = nullptr;
    if (integer) {
      errno = 0;
      if (negative) {
        const long long v = std::strtoll(token_.c_str(), &stop, 10);
        if (errno == 0) return put(json(static_cast<json::number_integer_t>(v))) != nullptr;
      } else {
        const unsigned long long v = std::strtoull(token_.c_str(), &stop, 10);
        if (errno == 0) return put(json(static_cast<json::number_unsigned_t>(v))) != nullptr;
      }
    }
    // The full parser reads the decimal point of the C library's locale.
    const char* point = std::localeconv()->decimal_point;
    if (point && *point && *point != '.')
      for (char& c : token_)
        if (c == '.') c = *point;
    const double v = std::strtod(token_.c_str(), &stop);
    if (!std::isfinite(v)) return false;
    put(json(v));
    return true;
  }

  const char* p_;
  const char* end_;
  size_t max_depth_;
  json& out_;
  std::vector<json*> open_;
  json* slot_ = nullptr;  // the value under the last key of the innermost object
  std::string token_;
};

}  // namespace

bool read_json_quickly(std::string_view text, size_t max_depth, nlohmann::json& value) {
  return QuickReader(text, max_depth, value).read();
}

}  // namespace corvina
