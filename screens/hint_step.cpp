#include "screens/hint_step.h"

#include <algorithm>
#include <charconv>

#include "core/global.h"

namespace corvina {

namespace {

constexpr int kLastFlag = 104;

struct ArrayName {
  std::string_view name;
  FlagTerm::Kind kind;
};
constexpr ArrayName kArrays[] = {{"hit", FlagTerm::Kind::hit},   {"obj", FlagTerm::Kind::obj},
                                 {"eff", FlagTerm::Kind::eff},   {"seen", FlagTerm::Kind::seen},
                                 {"code", FlagTerm::Kind::code}, {"door", FlagTerm::Kind::door},
                                 {"item", FlagTerm::Kind::item}};

std::string_view trim(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

std::optional<FlagTerm> parse_term(std::string_view piece) {
  const size_t space = piece.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::string_view array = piece.substr(0, space);
  const std::string_view number = trim(piece.substr(space + 1));
  FlagTerm term;
  const auto* known = std::find_if(std::begin(kArrays), std::end(kArrays),
                                   [&](const ArrayName& a) { return a.name == array; });
  if (known == std::end(kArrays)) return std::nullopt;
  term.kind = known->kind;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), term.number);
  if (ec != std::errc() || end != number.data() + number.size() || number.empty())
    return std::nullopt;
  if (term.number < 1 || term.number > kLastFlag) return std::nullopt;
  return term;
}

}  // namespace

bool FlagTerm::holds() const {
  switch (kind) {
    case Kind::hit:
      return Global::hit_arr[number];
    case Kind::obj:
      return Global::obj_arr[number];
    case Kind::eff:
      return Global::obj_eff_arr1[number];
    case Kind::seen:
      return Global::seen_arr[number];
    case Kind::code:
      return Global::code_arr[number];
    case Kind::door:
      return Global::door_arr[number];
    case Kind::item:
      for (int i = 0; i < Global::inv_arr.size(); ++i)
        if (Global::inv_arr[i] == number) return true;
      return false;
  }
  return false;
}

bool FlagCondition::holds() const {
  return std::all_of(terms.begin(), terms.end(), [](const FlagTerm& t) { return t.holds(); });
}

std::optional<FlagCondition> FlagCondition::parse(std::string_view text, std::string* bad_piece) {
  FlagCondition c;
  c.text = std::string(text);
  std::string_view rest = text;
  while (!trim(rest).empty()) {
    const size_t comma = rest.find(',');
    const std::string_view piece = trim(rest.substr(0, comma));
    const std::optional<FlagTerm> term = parse_term(piece);
    if (!term) {
      if (bad_piece) *bad_piece = std::string(piece);
      return std::nullopt;
    }
    c.terms.push_back(*term);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
    if (trim(rest).empty()) {
      if (bad_piece) *bad_piece = "";
      return std::nullopt;
    }
  }
  return c;
}

void HintStep::describe_record(RecordBuilder<HintStep>& record) {
  record.field("name", &HintStep::name);
  record.field("due", &HintStep::due);
  record.field("done", &HintStep::done);
  record.field("nudge", &HintStep::nudge);
  record.field("pointer", &HintStep::pointer);
  record.field("full", &HintStep::full);
}

std::string HintSteps::fault() const {
  for (size_t i = 0; i < steps.size(); ++i) {
    const HintStep& s = steps[i];
    const std::string entry = concat("[", std::to_string(i), "] '", s.name, "': ");
    if (s.name.empty()) return concat("[", std::to_string(i), "]: a step needs a name");
    for (size_t k = 0; k < i; ++k)
      if (steps[k].name == s.name)
        return concat(entry, "the name is taken by [", std::to_string(k), "]");
    if (s.done.terms.empty()) return concat(entry, "a step needs a 'done' condition");
    if (s.nudge.empty() || s.pointer.empty() || s.full.empty())
      return concat(entry, "a step needs all three texts: nudge, pointer and full");
  }
  return "";
}

}  // namespace corvina
