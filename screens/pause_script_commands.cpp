#include "screens/pause_script_commands.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings_file.h"
#include "core/sound/AudioManager.h"
#include "engine/driven_machine.h"
#include "engine/file_reading.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/script_runner.h"
#include "interaction/HotspotHighlight.h"
#include "screens/HintTable.h"
#include "screens/PauseMenu.h"

namespace corvina {

namespace {

using Args = const std::vector<std::string>&;
using Context = ScriptRunner::Context;

std::string bars_to_lines(std::string text) {
  std::replace(text.begin(), text.end(), '|', '\n');
  return text;
}

float script_volume(const std::string& text) {
  std::istringstream in(text);
  float v = 0;
  in.imbue(std::locale::classic());
  if (!(in >> v) || !in.eof()) throw ScriptFailure("'" + text + "' is not a volume");
  return v;
}

template <class T>
T& find_behaviour(Context& cx, const char* what) {
  if (T* b = cx.scene.find_active<T>()) return *b;
  throw ScriptFailure(std::string("the scene has no active ") + what);
}

std::string joined(const std::vector<std::string>& paths) {
  if (paths.empty()) return "none";
  std::string s;
  for (const auto& p : paths) s += (s.empty() ? "" : ",") + p;
  return s;
}

}  // namespace

void add_pause_script_commands(ScriptRunner& runner) {
  runner.add_command("key confirm", 0, 0, [](Context& cx, Args) {
    cx.scene.input().push_key(Key::confirm);
    cx.frames(1);
  });
  runner.add_command("key up", 0, 0, [](Context& cx, Args) {
    cx.scene.input().push_key(Key::up);
    cx.frames(1);
  });
  runner.add_command("key down", 0, 0, [](Context& cx, Args) {
    cx.scene.input().push_key(Key::down);
    cx.frames(1);
  });
  runner.add_command("key hold", 1, 1, [](Context& cx, Args a) {
    if (a[0] != "highlight") throw ScriptFailure("only the highlight key is held, not " + a[0]);
    cx.scene.input().set_key_held(Key::highlight, true);
    cx.frames(1);
  });
  runner.add_command("key release", 1, 1, [](Context& cx, Args a) {
    if (a[0] != "highlight") throw ScriptFailure("only the highlight key is held, not " + a[0]);
    cx.scene.input().set_key_held(Key::highlight, false);
    cx.frames(1);
  });
  // The marked nodes against a list of paths, in any order ("none" for no node).
  auto expect_marked = [](Context& cx, const std::vector<NodeRef>& marked, const std::string& list,
                          const char* what) {
    std::vector<std::string> found;
    for (const NodeRef& r : marked)
      if (Node* n = r.get()) found.push_back(n->path());
    std::vector<std::string> want;
    if (list != "none") {
      std::istringstream in(list);
      for (std::string p; std::getline(in, p, ',');) want.push_back(cx.node(p).path());
    }
    std::sort(found.begin(), found.end());
    std::sort(want.begin(), want.end());
    if (found != want)
      throw ScriptFailure(std::string("expected the ") + what + " on " + joined(want) +
                          ", found them on " + joined(found));
  };
  runner.add_command("expect highlighted", 1, 1, [expect_marked](Context& cx, Args a) {
    auto& highlight = find_behaviour<HotspotHighlight>(cx, "HotspotHighlight");
    expect_marked(cx, highlight.framed(), a[0], "frames");
  });
  runner.add_command("expect item-takers", 1, 1, [expect_marked](Context& cx, Args a) {
    auto& highlight = find_behaviour<HotspotHighlight>(cx, "HotspotHighlight");
    expect_marked(cx, highlight.marked_takers(), a[0], "corner marks");
  });
  runner.add_command("expect hint", 1, 1, [](Context& cx, Args a) {
    const HintStep* due = find_behaviour<HintTable>(cx, "HintTable").due_step();
    const std::string found = due ? due->name : "none";
    if (found != a[0])
      throw ScriptFailure("expected the hint '" + a[0] + "', found '" + found + "'");
  });
  runner.add_command(
      "expect text", 2, 2,
      [](Context& cx, Args a) {
        Node& node = cx.node(a[0]);
        if (!node.text()) throw ScriptFailure("'" + a[0] + "' has no text");
        if (node.text()->text != a[1])
          throw ScriptFailure("expected '" + a[0] + "' to show '" + a[1] + "', found '" +
                              node.text()->text + "'");
      },
      true);
  runner.add_command(
      "expect settings-file", 1, 1,
      [](Context& cx, Args a) {
        const FileRead file =
            read_regular_file(settings_path(cx.platform.data_folder()), kLargestSettingsBytes);
        if (!file.read()) throw ScriptFailure("expected a settings file, found none");
        const std::string& found = file.bytes;
        if (found != bars_to_lines(a[0]))
          throw ScriptFailure("expected the settings file '" + a[0] + "', found '" + found + "'");
      },
      true);
  runner.add_command(
      "write settings-file", 1, 1,
      [](Context& cx, Args a) {
        std::ofstream(settings_path(cx.platform.data_folder()), std::ios::binary)
            << bars_to_lines(a[0]);
      },
      true);
  runner.add_command("expect fullscreen", 1, 1, [](Context& cx, Args a) {
    if (a[0] != "on" && a[0] != "off") throw ScriptFailure("fullscreen is on or off");
    const bool want = a[0] == "on";
    if (cx.platform.fullscreen() != want)
      throw ScriptFailure("expected fullscreen " + a[0] + ", found it " + (want ? "off" : "on"));
  });
  runner.add_command("expect master-volume", 1, 1, [](Context& cx, Args a) {
    const float found = cx.machine.master_volume();
    if (std::fabs(found - script_volume(a[0])) > 0.001f)
      throw ScriptFailure("expected the master volume " + a[0] + ", found " +
                          std::to_string(found));
  });
  runner.add_command("expect sound-volume", 2, 2, [](Context& cx, Args a) {
    const Sound* s = find_behaviour<AudioManager>(cx, "AudioManager").find_sound(a[0]);
    if (!s || s->source < 0) throw ScriptFailure("no sound '" + a[0] + "' with a player");
    const float found = cx.machine.volume(s->source);
    if (std::fabs(found - script_volume(a[1])) > 0.001f)
      throw ScriptFailure("expected " + a[0] + " at volume " + a[1] + ", found " +
                          std::to_string(found));
  });
  runner.add_command("expect restart-requested", 0, 0, [](Context& cx, Args) {
    if (!cx.platform.restart_requested())
      throw ScriptFailure("expected a fresh start to be asked for, found none");
  });
}

}  // namespace corvina
