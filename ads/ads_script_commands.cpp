#include "ads/ads_script_commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "ads/EMP_Script.h"
#include "core/global.h"
#include "core/script_commands.h"
#include "engine/decimal_text.h"
#include "engine/driven_machine.h"
#include "engine/node.h"
#include "engine/script_runner.h"
#include "platform/simulated/simulated_ads_toolkit.h"
#include "platform/simulated/simulated_web_view.h"

namespace corvina {

namespace {

using Args = const std::vector<std::string>&;
using Context = ScriptRunner::Context;

// The simulation the game's calls reach in this run; a script has nothing to drive when the
// platform hands out a real toolkit.
SimulatedAdsToolkit& simulation(Context& cx) {
  auto* sim = dynamic_cast<SimulatedAdsToolkit*>(&cx.platform.ads_toolkit());
  if (!sim) throw ScriptFailure("this run's ads toolkit is not the simulation");
  return *sim;
}

SimulatedWebViews& web_simulation(Context& cx) {
  auto* sim = dynamic_cast<SimulatedWebViews*>(&cx.platform.web_views());
  if (!sim) throw ScriptFailure("this run's web views are not the simulation");
  return *sim;
}

SimulatedWebView& latest_view(Context& cx) {
  SimulatedWebView* view = web_simulation(cx).latest();
  if (!view) throw ScriptFailure("no web view is open");
  return *view;
}

bool loaded(const std::string& word) {
  if (word == "loaded") return true;
  if (word == "none") return false;
  throw ScriptFailure("expected loaded or none, found '" + word + "'");
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

double number(const std::string& text) {
  const std::optional<double> v = parse_double(text);
  if (!v) throw ScriptFailure("expected a number, found '" + text + "'");
  return *v;
}

std::string describe(const PixelFrame& f) {
  auto n = [](float v) { return std::to_string(std::lround(v)); };
  return n(f.x) + " " + n(f.y) + " " + n(f.width) + " " + n(f.height);
}

void add_toolkit_commands(ScriptRunner& runner) {
  runner.add_command("ads interstitial", 1, 1, [](Context& cx, Args a) {
    simulation(cx).set_interstitial_loaded(loaded(a[0]));
  });
  runner.add_command("ads rewarded", 1, 1,
                     [](Context& cx, Args a) { simulation(cx).set_rewarded_loaded(loaded(a[0])); });
  runner.add_command("ads alerts", 1, 1, [](Context& cx, Args a) {
    if (a[0] != "made" && a[0] != "refused")
      throw ScriptFailure("expected made or refused, found '" + a[0] + "'");
    simulation(cx).set_refuse_alerts(a[0] == "refused");
  });
  // The decision a configuration server would have sent; a headless run reaches none.
  runner.add_command("ads type", 1, 1, [](Context&, Args a) {
    if (a[0] != "own" && a[0] != "admob")
      throw ScriptFailure("expected own or admob, found '" + a[0] + "'");
    Global::android_ad_type = a[0];
  });
  runner.add_command("ads rv-own-all", 1, 1, [](Context&, Args a) {
    if (a[0] != "true" && a[0] != "false")
      throw ScriptFailure("expected true or false, found '" + a[0] + "'");
    Global::RV_own_all_come = a[0] == "true";
  });
  runner.add_command("ads reward-complete", 0, 0, [](Context& cx, Args) {
    if (!simulation(cx).finish_rewarded(true)) throw ScriptFailure("no rewarded video is on show");
  });
  runner.add_command("ads reward-skip", 0, 0, [](Context& cx, Args) {
    if (!simulation(cx).finish_rewarded(false)) throw ScriptFailure("no rewarded video is on show");
  });
  runner.add_command("expect ads-shown", 2, 2, [](Context& cx, Args a) {
    const SimulatedAdsToolkit& sim = simulation(cx);
    int shown = 0;
    if (a[0] == "interstitial")
      shown = sim.interstitials_shown();
    else if (a[0] == "rewarded")
      shown = sim.rewarded_shown();
    else if (a[0] == "banner")
      shown = sim.banners_shown();
    else
      throw ScriptFailure("expected interstitial, rewarded or banner, found '" + a[0] + "'");
    if (shown != script_whole_number(a[1]))
      throw ScriptFailure("expected " + a[1] + " " + a[0] + " show(s), found " +
                          std::to_string(shown));
  });
}

void add_dialog_commands(ScriptRunner& runner) {
  runner.add_command(
      "dialog answer", 1, 1,
      [](Context& cx, Args a) {
        SimulatedAdsToolkit& sim = simulation(cx);
        const SimulatedAdsToolkit::Alert* alert = sim.top_alert();
        if (!alert) throw ScriptFailure("no alert is open to answer");
        int index = -1;
        for (size_t i = 0; i < alert->buttons.size(); ++i)
          if (lower(alert->buttons[i]) == lower(a[0])) index = static_cast<int>(i);
        if (index < 0 && !a[0].empty() && std::isdigit(static_cast<unsigned char>(a[0][0])))
          index = script_whole_number(a[0]);
        std::string buttons;
        for (const std::string& b : alert->buttons) buttons += " [" + b + "]";
        if (!sim.press(index))
          throw ScriptFailure("the alert \"" + alert->title + "\" has no button '" + a[0] +
                              "'; it has" + buttons);
      },
      true);
  runner.add_command(
      "expect dialog", 1, 1,
      [](Context& cx, Args a) {
        const SimulatedAdsToolkit::Alert* alert = simulation(cx).top_alert();
        if (!alert) throw ScriptFailure("expected the alert \"" + a[0] + "\", found none open");
        if (alert->title != a[0])
          throw ScriptFailure("expected the alert \"" + a[0] + "\" on top, found \"" +
                              alert->title + "\"");
      },
      true);
  runner.add_command("expect no-dialog", 0, 0, [](Context& cx, Args) {
    if (const auto* alert = simulation(cx).top_alert())
      throw ScriptFailure("expected no alert, found \"" + alert->title + "\" open");
  });
}

void add_web_view_commands(ScriptRunner& runner) {
  runner.add_command(
      "page-message", 1, 1, [](Context& cx, Args a) { latest_view(cx).deliver(a[0]); }, true);
  runner.add_command("expect web-view", 4, 4, [](Context& cx, Args a) {
    const PixelFrame want{static_cast<float>(number(a[0])), static_cast<float>(number(a[1])),
                          static_cast<float>(number(a[2])), static_cast<float>(number(a[3]))};
    const PixelFrame found = latest_view(cx).frame();
    if (!(found == want))
      throw ScriptFailure("expected the web view at " + describe(want) + ", found it at " +
                          describe(found));
  });
  runner.add_command(
      "expect web-view-page", 1, 1,
      [](Context& cx, Args a) {
        const std::string& found = latest_view(cx).address();
        if (found != a[0])
          throw ScriptFailure("expected the web view to load " + a[0] + ", found " +
                              (found.empty() ? std::string("nothing loaded") : found));
      },
      true);
  runner.add_command("expect no-web-view", 0, 0, [](Context& cx, Args) {
    if (SimulatedWebView* view = web_simulation(cx).latest())
      throw ScriptFailure("expected no web view, found one on " + view->address());
  });
  runner.add_command("expect web-views-open", 1, 1, [](Context& cx, Args a) {
    const int open = static_cast<int>(web_simulation(cx).live().size());
    if (open != script_whole_number(a[0]))
      throw ScriptFailure("expected " + a[0] + " web view(s) open, found " + std::to_string(open));
  });
  runner.add_command("expect web-views-made", 1, 1, [](Context& cx, Args a) {
    const int made = web_simulation(cx).attached_count();
    if (made != script_whole_number(a[0]))
      throw ScriptFailure("expected " + a[0] + " web view(s) made, found " + std::to_string(made));
  });
}

void add_screen_commands(ScriptRunner& runner) {
  runner.add_command(
      "expect clock", 0, 1,
      [](Context& cx, Args a) {
        Node* ads = script_controller(cx).EMP_Script.get();
        EMP_Script* emp = ads ? ads->behaviour<EMP_Script>() : nullptr;
        if (!emp) throw ScriptFailure("the controller's EMP_Script field names no EMP_Script");
        Node* clock = emp->clock_txt.get();
        if (!clock || !clock->text())
          throw ScriptFailure("the EMP_Script's clock_txt names no node with a text");
        const std::string want = a.empty() ? "" : a[0];
        if (clock->text()->text != want)
          throw ScriptFailure("expected the clock to read \"" + want + "\", found \"" +
                              clock->text()->text + "\"");
      },
      true);
  runner.add_command("expect volume", 1, 1, [](Context& cx, Args a) {
    const float found = cx.machine.master_volume();
    if (std::fabs(found - number(a[0])) > 1e-6)
      throw ScriptFailure("expected the master volume " + a[0] + ", found " +
                          std::to_string(found));
  });
}

}  // namespace

void add_ads_script_commands(ScriptRunner& runner) {
  add_toolkit_commands(runner);
  add_dialog_commands(runner);
  add_web_view_commands(runner);
  add_screen_commands(runner);
}

}  // namespace corvina
