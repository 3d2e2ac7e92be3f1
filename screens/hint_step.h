#pragma once
// One step of the hint table (screens/HintTable.h): the progress that makes it due, the progress
// that marks it done, and its three texts, from a nudge to the full step. Conditions are flags of
// the world state written "ARRAY N" and separated by commas: "hit 1, door 3". The arrays are
// hit, obj, eff (obj_eff_arr1), seen, code and door; "item N" holds while item N is in the bar.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/field_codec.h"

namespace corvina {

struct FlagTerm {
  enum class Kind { hit, obj, eff, seen, code, door, item };
  Kind kind = Kind::hit;
  int number = 0;

  /// Whether the live world state has it.
  bool holds() const;
};

struct FlagCondition {
  std::string text;
  std::vector<FlagTerm> terms;

  /// Every term holds (true for none).
  bool holds() const;
  /// Reads "hit 1, door 3"; nothing, with the offending piece in `bad_piece`, for a piece that
  /// is not a known array and a number from 1 to 104.
  static std::optional<FlagCondition> parse(std::string_view text, std::string* bad_piece);
};

struct HintStep {
  /// Names the step in logs and tests ("hall_chest").
  std::string name;
  /// Reachable once all of these hold; empty: from the start.
  FlagCondition due;
  /// Done once all of these hold; never empty.
  FlagCondition done;
  /// The three grades: which way to look, where (room and object), what to do.
  std::string nudge;
  std::string pointer;
  std::string full;

  static void describe_record(RecordBuilder<HintStep>& record);
};

/// The table's steps in order. Read as a list of HintStep records, then checked as a whole: a
/// step needs a name of its own, a `done` condition and all three texts.
struct HintSteps {
  std::vector<HintStep> steps;
  /// The first fault, naming the entry ("[3] 'cellar_winch': ..."); empty when there is none.
  std::string fault() const;
};

template <>
struct FieldCodec<FlagCondition> {
  static void read(const nlohmann::json& j, FlagCondition& v, FieldContext& cx) {
    if (!j.is_string()) cx.fail("expected a text, found " + json_kind(j));
    std::string bad;
    std::optional<FlagCondition> c = FlagCondition::parse(j.get<std::string>(), &bad);
    if (!c)
      cx.fail("'" + bad +
              "' is not a flag (expected ARRAY N separated by commas: ARRAY one of hit, obj, "
              "eff, seen, code, door, item; N from 1 to 104)");
    v = std::move(*c);
  }
};

}  // namespace corvina

namespace corvina {

template <>
struct FieldCodec<HintSteps> {
  static void read(const nlohmann::json& j, HintSteps& v, FieldContext& cx) {
    FieldCodec<std::vector<HintStep>>::read(j, v.steps, cx);
    if (const std::string f = v.fault(); !f.empty()) cx.fail(f);
  }
};

}  // namespace corvina
