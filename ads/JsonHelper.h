#pragma once
// Reading the game's JSON files from servers: a top-level array of plain records of text
// fields. Whatever a server sends is taken as untrusted, so nothing here throws anything but
// JsonReadError, and a field of the wrong type does not spoil the record: it keeps its empty
// default (so a switch sent as true instead of "true" counts as not true) and is noted.
//
// A record R reads its fields in `static void read_json(JsonRecordReader<R>& in)`:
//   in.text("gd_websites", &WebNames::gd_websites);

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/field_codec.h"
#include "engine/text_concat.h"

namespace corvina {

struct JsonReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Fills one record from one JSON object; a missing key leaves the field as it is.
template <class R>
class JsonRecordReader {
 public:
  JsonRecordReader(const nlohmann::json& object, R& record, std::vector<std::string>& notes,
                   std::string place)
      : object_(object), record_(record), notes_(notes), place_(std::move(place)) {}

  void text(const char* key, std::string R::*member) {
    const auto it = object_.find(key);
    if (it == object_.end()) return;
    if (it->is_string())
      record_.*member = it->template get<std::string>();
    else
      notes_.push_back(place_ + "." + key + " is " + json_kind(*it) + ", not a text; read as \"\"");
  }

 private:
  const nlohmann::json& object_;
  R& record_;
  std::vector<std::string>& notes_;
  std::string place_;
};

class JsonHelper {
 public:
  /// The shape the array is read into: one member, `data`, holding the records.
  template <class T>
  struct Wrapper {
    std::vector<T> data;
  };

  /// Reads `json`, a top-level array of objects, into records of type T, in order. The text is
  /// parsed as it stands and must itself be the array; it is never pasted into other JSON text,
  /// where a reply such as `[], "data": [...]` could rewrite the document around it. Throws
  /// JsonReadError for text that is not JSON, not an array, or an array holding anything but
  /// objects; fields of the wrong type are added to `notes` when it is given.
  template <class T>
  static std::vector<T> GetArray(std::string_view json, std::vector<std::string>* notes = nullptr) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) throw JsonReadError("not JSON");
    if (!doc.is_array()) throw JsonReadError("expected an array, found " + json_kind(doc));
    std::vector<std::string> ignored;
    std::vector<std::string>& out_notes = notes ? *notes : ignored;
    Wrapper<T> wrapper;
    for (size_t i = 0; i < doc.size(); ++i) {
      const std::string place = concat("[", std::to_string(i), "]");
      if (!doc[i].is_object())
        throw JsonReadError(place + " is " + json_kind(doc[i]) + ", not an object");
      T record{};
      JsonRecordReader<T> in(doc[i], record, out_notes, place);
      T::read_json(in);
      wrapper.data.push_back(std::move(record));
    }
    return std::move(wrapper.data);
  }
};

}  // namespace corvina
