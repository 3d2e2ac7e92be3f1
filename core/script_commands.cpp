#include "core/script_commands.h"

#include <sstream>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/save/nrbf_reader.h"
#include "core/save/save_limits.h"
#include "core/sound/AudioManager.h"
#include "engine/driven_machine.h"
#include "engine/file_reading.h"
#include "engine/scene.h"
#include "engine/script_runner.h"
#include "engine/text_concat.h"

namespace corvina {

namespace {

// The largest flag number `set flag` takes: well past what a save can hold (a save holds fewer
// flags than its size limit has bytes), so a script can still ask for a save too large to
// write, but never for an array of gigabytes.
constexpr int kMaxScriptFlagNumber = 16 * static_cast<int>(kLargestSaveBytes) - 1;

using Args = const std::vector<std::string>&;
using Context = ScriptRunner::Context;

// The named flag array of a progress record: the live world state or one read from a file.
template <class Progress>
auto& flags_named(Progress& p, const std::string& name) {
  if (name == "hit_arr") return p.hit_arr;
  if (name == "obj_arr") return p.obj_arr;
  if (name == "obj_eff_arr1") return p.obj_eff_arr1;
  if (name == "seen_arr") return p.seen_arr;
  if (name == "code_arr") return p.code_arr;
  if (name == "door_arr") return p.door_arr;
  throw ScriptFailure("no flag array '" + name +
                      "' (hit_arr, obj_arr, obj_eff_arr1, seen_arr, code_arr, door_arr)");
}

// The world state's flag arrays, in the shape flags_named reads.
struct WorldFlags {
  FlagArray& hit_arr = Global::hit_arr;
  FlagArray& obj_arr = Global::obj_arr;
  FlagArray& obj_eff_arr1 = Global::obj_eff_arr1;
  FlagArray& seen_arr = Global::seen_arr;
  FlagArray& code_arr = Global::code_arr;
  FlagArray& door_arr = Global::door_arr;
};

std::vector<int32_t> parse_list(const std::string& text) {
  std::vector<int32_t> items;
  std::istringstream in(text);
  for (std::string piece; std::getline(in, piece, ',');)
    items.push_back(script_whole_number(piece));
  return items;
}

std::string show_list(const std::vector<int32_t>& items) {
  std::string s;
  for (size_t i = 0; i < items.size(); ++i) s += (i ? "," : "") + std::to_string(items[i]);
  return "[" + s + "]";
}

SaveData read_save(Context& cx) {
  const auto path = script_controller(cx).save_path();
  const FileRead file = read_regular_file(path, kLargestSaveBytes);
  if (file.outcome == FileRead::Outcome::kMissing)
    throw ScriptFailure("there is no save file at " + path.string());
  if (!file.read()) throw ScriptFailure("the save file cannot be read: " + file.problem);
  const std::vector<uint8_t> bytes(file.bytes.begin(), file.bytes.end());
  try {
    return decode_save_data(bytes);
  } catch (const SaveFormatError& e) {
    throw ScriptFailure("the save file cannot be read: " + std::string(e.what()));
  }
}

// World fields a script may read or set, as whole numbers (true/false for the bools).
struct WorldField {
  const char* name;
  int* number;
  bool* truth;
};
const std::vector<WorldField>& world_fields() {
  static const std::vector<WorldField> fields = {
      {"current_zoom", &Global::current_zoom, nullptr},
      {"current_inner_num", &Global::current_inner_num, nullptr},
      {"current_bg", &Global::current_bg, nullptr},
      {"tween_val", &Global::tween_val, nullptr},
      {"left_bg_num", &Global::left_bg_num, nullptr},
      {"right_bg_num", &Global::right_bg_num, nullptr},
      {"Score", &Global::Score, nullptr},
      {"ad_ready", nullptr, &Global::ad_ready},
      {"mouse_enabled", nullptr, &Global::mouse_enabled},
      {"inner_open", nullptr, &Global::inner_open},
      {"zoom", nullptr, &Global::zoom},
      {"resume", nullptr, &Global::resume},
      {"i_box_move", nullptr, &Global::i_box_move},
  };
  return fields;
}

const WorldField& world_field(const std::string& name) {
  for (const WorldField& f : world_fields())
    if (name == f.name) return f;
  throw ScriptFailure("no world field '" + name + "' a script can name");
}

std::string field_value(const WorldField& f) {
  if (f.number) return std::to_string(*f.number);
  return *f.truth ? "true" : "false";
}

bool truth(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  throw ScriptFailure("expected true or false, found '" + text + "'");
}

const Sound& sound_named(Context& cx, const std::string& name) {
  auto* audio = cx.scene.find_active<AudioManager>();
  if (!audio) throw ScriptFailure("the scene has no active AudioManager");
  const Sound* s = audio->find_sound(name);
  if (!s || s->source < 0) throw ScriptFailure("the AudioManager has no sound '" + name + "'");
  return *s;
}

void add_flag_commands(ScriptRunner& runner) {
  runner.add_command("expect flag", 2, 2, [](Context&, Args a) {
    WorldFlags world;
    if (!flags_named(world, a[0])[script_whole_number(a[1])])
      throw ScriptFailure("expected " + a[0] + "[" + a[1] + "] set, found it clear");
  });
  runner.add_command("expect no-flag", 2, 2, [](Context&, Args a) {
    WorldFlags world;
    if (flags_named(world, a[0])[script_whole_number(a[1])])
      throw ScriptFailure("expected " + a[0] + "[" + a[1] + "] clear, found it set");
  });
  runner.add_command("set flag", 2, 2, [](Context&, Args a) {
    WorldFlags world;
    const int number = script_whole_number(a[1]);
    if (number > kMaxScriptFlagNumber)
      throw ScriptFailure(concat("flag number ", a[1], " is past the largest a script may set (",
                                 std::to_string(kMaxScriptFlagNumber), ")"));
    flags_named(world, a[0]).set(number);
  });
  runner.add_command("expect saved-flag", 2, 2, [](Context& cx, Args a) {
    SaveData saved = read_save(cx);
    if (!flags_named(saved, a[0])[script_whole_number(a[1])])
      throw ScriptFailure("expected the save file's " + a[0] + "[" + a[1] +
                          "] set, found it clear");
  });
}

void add_inventory_and_save_commands(ScriptRunner& runner) {
  runner.add_command("expect inventory", 1, 1, [](Context&, Args a) {
    const auto want = parse_list(a[0]);
    if (Global::inv_arr.items() != want)
      throw ScriptFailure("expected the inventory " + show_list(want) + ", found " +
                          show_list(Global::inv_arr.items()));
  });
  runner.add_command("add item", 1, 1,
                     [](Context&, Args a) { Global::inv_arr.add(script_whole_number(a[0])); });
  runner.add_command("save game", 0, 0,
                     [](Context& cx, Args) { script_controller(cx).SaveGame(); });
  // A line of the script's own in the game's log, for whoever watches the run as it goes.
  runner.add_command("log note", 1, 1,
                     [](Context& cx, Args a) { cx.platform.log("note: " + std::string(a[0])); });
  runner.add_command("expect save-file", 0, 0, [](Context& cx, Args) {
    if (!std::filesystem::exists(script_controller(cx).save_path()))
      throw ScriptFailure("expected a save file, found none");
  });
  runner.add_command("expect no-save-file", 0, 0, [](Context& cx, Args) {
    if (std::filesystem::exists(script_controller(cx).save_path()))
      throw ScriptFailure("expected no save file, found one");
  });
  runner.add_command("expect saved-inventory", 1, 1, [](Context& cx, Args a) {
    const auto want = parse_list(a[0]);
    const SaveData saved = read_save(cx);
    if (saved.inv_arr.items() != want)
      throw ScriptFailure("expected the saved inventory " + show_list(want) + ", found " +
                          show_list(saved.inv_arr.items()));
  });
}

void add_world_commands(ScriptRunner& runner) {
  runner.add_command("expect world", 2, 2, [](Context&, Args a) {
    const WorldField& f = world_field(a[0]);
    const bool same = f.number ? *f.number == script_whole_number(a[1]) : *f.truth == truth(a[1]);
    if (!same) throw ScriptFailure("expected " + a[0] + " " + a[1] + ", found " + field_value(f));
  });
  runner.add_command("set world", 2, 2, [](Context&, Args a) {
    const WorldField& f = world_field(a[0]);
    if (f.number)
      *f.number = script_whole_number(a[1]);
    else
      *f.truth = truth(a[1]);
  });
  runner.add_command("expect score", 2, 2, [](Context&, Args a) {
    const int low = script_whole_number(a[0]), high = script_whole_number(a[1]);
    if (Global::Score < low || Global::Score > high)
      throw ScriptFailure("expected a score from " + a[0] + " to " + a[1] + ", found " +
                          std::to_string(Global::Score));
  });
}

void add_sound_and_page_commands(ScriptRunner& runner) {
  runner.add_command("expect sound", 2, 2, [](Context& cx, Args a) {
    if (a[1] != "playing" && a[1] != "stopped")
      throw ScriptFailure("expected playing or stopped, found '" + a[1] + "'");
    const bool playing = cx.platform.audio().playing(sound_named(cx, a[0]).source);
    if (playing != (a[1] == "playing"))
      throw ScriptFailure("expected " + a[0] + " " + a[1] + ", found it " +
                          (playing ? "playing" : "stopped"));
  });
  runner.add_command("expect sound-plays", 2, 2, [](Context& cx, Args a) {
    const int source = sound_named(cx, a[0]).source;
    const int plays = cx.machine.plays(source);
    if (plays != script_whole_number(a[1]))
      throw ScriptFailure("expected " + a[0] + " started " + a[1] + " time(s), found " +
                          std::to_string(plays));
  });
  runner.add_command("play sound", 1, 1,
                     [](Context& cx, Args a) { script_controller(cx).Play_Sound(a[0]); });
  runner.add_command("stop sound", 1, 1,
                     [](Context& cx, Args a) { script_controller(cx).Stop_Sound(a[0]); });
  runner.add_command("page vessa_call", 1, 1,
                     [](Context& cx, Args a) { script_controller(cx).vessa_call(a[0]); });
  runner.add_command("expect page-calls", 2, 2, [](Context& cx, Args a) {
    int n = 0;
    for (const std::string& c : cx.machine.page_calls()) n += c == a[0] ? 1 : 0;
    if (n != script_whole_number(a[1]))
      throw ScriptFailure("expected " + a[1] + " page call(s) of " + a[0] + ", found " +
                          std::to_string(n));
  });
}

}  // namespace

Global& script_controller(ScriptRunner::Context& cx) {
  Global* g = Global::find(cx.scene.root());
  if (!g) throw ScriptFailure("the scene's root carries no Global");
  return *g;
}

void add_core_script_commands(ScriptRunner& runner) {
  add_flag_commands(runner);
  add_inventory_and_save_commands(runner);
  add_world_commands(runner);
  add_sound_and_page_commands(runner);
}

}  // namespace corvina
