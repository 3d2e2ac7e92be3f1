#include "engine/scene_document.h"

#include <utility>

#include "engine/json_quick_reader.h"
#include "engine/text_concat.h"

namespace corvina {

namespace {

using nlohmann::json;

// Builds the document from the parser's events, keeping the chain of open containers so that
// a fault can say where it happened.
class DocumentBuilder {
 public:
  DocumentBuilder(ParsedDocument& out, size_t max_depth) : out_(out), max_depth_(max_depth) {}

  bool null() { return put(nullptr) != nullptr; }
  bool boolean(bool v) { return put(v) != nullptr; }
  bool number_integer(json::number_integer_t v) { return put(v) != nullptr; }
  bool number_unsigned(json::number_unsigned_t v) { return put(v) != nullptr; }
  bool number_float(json::number_float_t v, const std::string&) { return put(v) != nullptr; }
  bool string(std::string& v) { return put(std::move(v)) != nullptr; }
  bool binary(json::binary_t&) { return stop("binary values are not JSON text"); }

  bool start_object(size_t) { return open(json::value_t::object); }
  bool start_array(size_t) { return open(json::value_t::array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(std::string& k) {
    slot_ = &(*open_.back())[k];
    return true;
  }

  bool parse_error(size_t, const std::string& token, const nlohmann::detail::exception& e) {
    // 406: a number that overflows a double (1e400).
    if (e.id == 406) return stop(concat("the number ", token, " is too large"));
    return stop(concat("not valid JSON: ", e.what()));
  }

 private:
  template <class V>
  json* put(V&& v) {
    if (open_.empty()) {
      out_.value = json(std::forward<V>(v));
      return &out_.value;
    }
    json& top = *open_.back();
    if (top.is_array()) {
      top.emplace_back(std::forward<V>(v));
      return &top.back();
    }
    *slot_ = json(std::forward<V>(v));
    return slot_;
  }

  bool open(json::value_t kind) {
    if (open_.size() >= max_depth_)
      return stop(concat("values nest deeper than ", std::to_string(max_depth_), " levels"));
    // Pointers into an array stay valid: nothing is added to it while its last element is
    // open.
    open_.push_back(put(kind));
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  bool stop(std::string message) {
    DocumentFault fault{std::move(message), {}};
    for (size_t i = 0; i < open_.size(); ++i) {
      const json& c = *open_[i];
      // The value inside c that is being read: the next open container, or the value
      // under the last key or after the last element.
      const json* inner = i + 1 < open_.size() ? open_[i + 1] : nullptr;
      JsonStep step{&c, {}, 0};
      if (c.is_array()) {
        step.index = inner ? c.size() - 1 : c.size();
      } else {
        const json* wanted = inner ? inner : slot_;
        for (auto it = c.begin(); it != c.end(); ++it)
          if (&it.value() == wanted) step.key = it.key();
      }
      fault.steps.push_back(std::move(step));
    }
    out_.fault = std::move(fault);
    return false;
  }

  ParsedDocument& out_;
  size_t max_depth_;
  std::vector<json*> open_;
  json* slot_ = nullptr;  // the value under the last key of the innermost object
};

}  // namespace

ParsedDocument parse_document(std::string_view text, size_t max_depth) {
  ParsedDocument out;
  // Most scene files are read by the quick reader; the full parser reads the rest, and finds
  // and places any fault.
  if (read_json_quickly(text, max_depth, out.value)) return out;
  out.value = json();
  DocumentBuilder builder(out, max_depth);
  json::sax_parse(text.begin(), text.end(), &builder);
  return out;
}

}  // namespace corvina
