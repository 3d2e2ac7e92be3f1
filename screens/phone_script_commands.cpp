#include "screens/phone_script_commands.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/global.h"
#include "engine/decimal_text.h"
#include "engine/driven_machine.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/script_runner.h"
#include "platform/simulated/simulated_services.h"
#include "screens/ScreenshotManager.h"

namespace corvina {

namespace {

using Args = const std::vector<std::string>&;
using Context = ScriptRunner::Context;

float decimal(const std::string& text) {
  const std::optional<float> v = parse_float(text);
  if (!v) throw ScriptFailure("expected a decimal number, found '" + text + "'");
  return *v;
}

void expect_count(const char* what, int found, const std::string& expected) {
  if (found != script_whole_number(expected))
    throw ScriptFailure(std::string("expected ") + expected + " " + what + ", found " +
                        std::to_string(found));
}

}  // namespace

void add_phone_script_commands(ScriptRunner& runner) {
  runner.add_command("capture", 1, 1, [](Context& cx, Args a) {
    SimulatedScreenGrabber& grabber = cx.machine.simulated().screen_grabber;
    if (a[0] != "work" && a[0] != "fail" && a[0] != "hold")
      throw ScriptFailure("expected work, fail or hold, found '" + a[0] + "'");
    grabber.set_failing(a[0] == "fail");
    grabber.set_holding(a[0] == "hold");
  });
  runner.add_command("expect ss-scale", 1, 1, [](Context&, Args a) {
    if (std::fabs(Global::ss_scale - decimal(a[0])) > 1e-4f)
      throw ScriptFailure("expected ss_scale " + a[0] + ", found " +
                          std::to_string(Global::ss_scale));
  });
  runner.add_command("expect capture-handlers", 1, 1, [](Context&, Args a) {
    expect_count("capture-ended handlers", ScreenshotManager::capture_ended_handlers(), a[0]);
  });
  runner.add_command("expect captures-requested", 1, 1, [](Context& cx, Args a) {
    expect_count("pictures asked for", cx.machine.simulated().screen_grabber.requests(), a[0]);
  });
  runner.add_command("expect rating-requests", 1, 1, [](Context& cx, Args a) {
    expect_count("rating requests", cx.machine.simulated().ads_toolkit.rating_requests(), a[0]);
  });
  runner.add_command("expect screenshot-shares", 1, 1, [](Context& cx, Args a) {
    expect_count("screenshot shares",
                 static_cast<int>(cx.machine.simulated().ads_toolkit.shared_screenshots().size()),
                 a[0]);
  });
  runner.add_command(
      "expect input-text", 2, 2,
      [](Context& cx, Args a) {
        Node* n = cx.scene.root().find(a[0]);
        if (!n || !n->input_field()) throw ScriptFailure("no input field at " + a[0]);
        if (n->input_field()->text != a[1])
          throw ScriptFailure("expected '" + a[1] + "' in " + a[0] + ", found '" +
                              n->input_field()->text + "'");
      },
      /*rest_of_line=*/true);
}

}  // namespace corvina
