#include "interaction/keyboard_script_commands.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/script_runner.h"
#include "interaction/KeyboardFocus.h"

namespace corvina {

namespace {

using Args = const std::vector<std::string>&;
using Context = ScriptRunner::Context;

KeyboardFocus& focus_of(Context& cx) {
  if (KeyboardFocus* f = cx.scene.find_active<KeyboardFocus>()) return *f;
  throw ScriptFailure("the scene has no active KeyboardFocus");
}

std::string path_or_none(const Node* n) {
  return n ? n->path() : "none";
}

std::string joined(const std::vector<std::string>& paths) {
  std::string s;
  for (const std::string& p : paths) {
    if (!s.empty()) s += ',';
    s += p;
  }
  return s;
}

void press(Context& cx, Key k) {
  cx.scene.input().push_key(k);
  cx.frames(1);
}

}  // namespace

void add_keyboard_script_commands(ScriptRunner& runner) {
  runner.add_command("key next", 0, 0, [](Context& cx, Args) { press(cx, Key::next); });
  runner.add_command("key previous", 0, 0, [](Context& cx, Args) { press(cx, Key::previous); });
  runner.add_command("key left", 0, 0, [](Context& cx, Args) { press(cx, Key::left); });
  runner.add_command("key right", 0, 0, [](Context& cx, Args) { press(cx, Key::right); });
  runner.add_command("key item", 1, 1, [](Context& cx, Args a) {
    const int n = script_whole_number(a[0]);
    if (n < 1 || n > 9) throw ScriptFailure("the number keys are 1 to 9, not " + a[0]);
    press(cx, item_key(n));
  });
  runner.add_command("tab-to", 1, 1, [](Context& cx, Args a) {
    const Node& want = cx.node(a[0]);
    KeyboardFocus& focus = focus_of(cx);
    const size_t tries = focus.focus_order().size() + 1;
    for (size_t i = 0; i < tries; ++i) {
      press(cx, Key::next);
      if (focus.focused() == &want) return;
    }
    throw ScriptFailure("Tab went round without reaching '" + a[0] + "'; the focus is on " +
                        path_or_none(focus.focused()));
  });
  runner.add_command("expect focused", 1, 1, [](Context& cx, Args a) {
    const Node* found = focus_of(cx).focused();
    const Node* want = a[0] == "none" ? nullptr : &cx.node(a[0]);
    if (found != want)
      throw ScriptFailure("expected the focus on " + path_or_none(want) + ", found it on " +
                          path_or_none(found));
  });
  runner.add_command("expect picked", 1, 1, [](Context& cx, Args a) {
    const Node* picture = focus_of(cx).picked();
    const std::string found = picture ? picture->name() : "none";
    if (found != a[0]) throw ScriptFailure("expected the picked item " + a[0] + ", found " + found);
  });
  runner.add_command("expect focus-order", 1, 1, [](Context& cx, Args a) {
    std::vector<std::string> want, found;
    std::istringstream in(a[0]);
    for (std::string p; std::getline(in, p, ',');) want.push_back(cx.node(p).path());
    for (const Node* n : focus_of(cx).focus_order()) found.push_back(n->path());
    if (found != want)
      throw ScriptFailure("expected the focus order " + joined(want) + ", found " + joined(found));
  });
}

}  // namespace corvina
