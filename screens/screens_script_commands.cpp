#include "screens/screens_script_commands.h"

#include <functional>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/web_page.h"
#include "engine/driven_machine.h"
#include "engine/node.h"
#include "engine/script_runner.h"
#include "platform/http/canned_transport.h"
#include "screens/GameComplete.h"
#include "screens/phone_script_commands.h"
#include "screens/solid_png.h"

namespace corvina {

namespace {

using Args = const std::vector<std::string>&;
using Context = ScriptRunner::Context;

/// The run's canned answers, the platform's transport from the first http command on.
CannedTransport& script_transport(Context& cx) {
  static CannedTransport transport;
  cx.machine.set_http_transport(&transport);
  return transport;
}

const Texture* slot_picture(const Node& slot) {
  if (const RawImage* raw = slot.raw_image()) return &raw->texture;
  if (const Image* image = slot.image()) return &image->texture;
  return nullptr;
}

bool shows_downloaded_picture(Context& cx, const Node& slot) {
  const Texture* picture = slot_picture(slot);
  if (!picture || picture->empty()) return false;
  const std::string folder =
      (cx.platform.data_folder() / GameComplete::kPictureFolder).string() + "/";
  return picture->full_path.starts_with(folder);
}

size_t clicks_of(const Node& slot) {
  return slot.button() ? slot.button()->on_click.size() : 0;
}

void add_http_commands(ScriptRunner& runner) {
  runner.add_command(
      "http answer", 3, 3,
      [](Context& cx, Args a) {
        script_transport(cx).answer(a[0], script_whole_number(a[1]), a[2]);
      },
      /*rest_of_line=*/true);
  runner.add_command("http picture", 3, 3, [](Context& cx, Args a) {
    const int w = script_whole_number(a[1]), h = script_whole_number(a[2]);
    if (w < 1 || h < 1 || w > 128 || h > 128)
      throw ScriptFailure("a picture's sides go from 1 to 128 pixels");
    // A colour of its own for each address, so that the slots can be told apart on screen.
    // FNV-1a rather than std::hash, whose values differ between standard libraries: the same
    // script must leave the same bytes natively and in the web build.
    uint32_t hash = 2166136261u;
    for (const char c : a[0]) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    script_transport(cx).answer(
        a[0], 200,
        solid_png(w, h, static_cast<uint8_t>(hash), static_cast<uint8_t>(hash >> 8),
                  static_cast<uint8_t>(hash >> 16)));
  });
  runner.add_command("http unreachable", 1, 1,
                     [](Context& cx, Args a) { script_transport(cx).unreachable(a[0]); });
}

void add_screen_expectations(ScriptRunner& runner) {
  runner.add_command("expect score-shown", 1, 1, [](Context& cx, Args a) {
    const Node& n = cx.node(a[0]);
    if (!n.text()) throw ScriptFailure("node '" + a[0] + "' has no text element");
    const std::string want = std::to_string(Global::Score);
    if (n.text()->text != want)
      throw ScriptFailure("expected '" + a[0] + "' to show the score " + want + ", found '" +
                          n.text()->text + "'");
  });
  runner.add_command("expect game-slot", 2, 2, [](Context& cx, Args a) {
    const Node& slot = cx.node(a[0]);
    const bool downloaded = shows_downloaded_picture(cx, slot);
    const size_t clicks = clicks_of(slot);
    const std::string found = std::string(downloaded ? "a downloaded" : "its scene") +
                              " picture and " + std::to_string(clicks) + " click(s)";
    if (a[1] == "live") {
      if (!downloaded || clicks == 0)
        throw ScriptFailure("expected '" + a[0] + "' live, found " + found);
    } else if (a[1] == "as-scene") {
      if (downloaded || clicks != 0)
        throw ScriptFailure("expected '" + a[0] + "' as the scene made it, found " + found);
    } else {
      throw ScriptFailure("expect game-slot takes live or as-scene, not '" + a[1] + "'");
    }
  });
  runner.add_command(
      "expect new-tab-script", 1, 1,
      [](Context& cx, Args a) {
        static constexpr std::string_view kPrefix = "new tab: ";
        const std::vector<std::string>& calls = cx.machine.page_calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
          if (!it->starts_with(kPrefix)) continue;
          const std::string script = web_page::new_tab_script(it->substr(kPrefix.size()));
          if (script != a[0])
            throw ScriptFailure("expected the new tab's script " + a[0] + ", found " + script);
          return;
        }
        throw ScriptFailure("no new tab was asked for");
      },
      /*rest_of_line=*/true);
}

}  // namespace

void add_screens_script_commands(ScriptRunner& runner) {
  add_http_commands(runner);
  add_screen_expectations(runner);
  add_phone_script_commands(runner);
}

}  // namespace corvina
