#include "app/desktop_script_commands.h"

#include <string>
#include <vector>

#include "app/desktop_loader.h"
#include "engine/script_runner.h"

namespace corvina {

void add_desktop_script_commands(ScriptRunner& runner) {
  runner.add_command(
      "screenshot", 1, 1,
      [](ScriptRunner::Context& cx, const std::vector<std::string>& args) {
        std::string error;
        const DesktopModule* desktop = desktop_module(error);
        if (!desktop) throw ScriptFailure(error);
        // The reason is in the log already; the failure names the file.
        if (!desktop->write_screenshot(cx.scene, args[0]))
          throw ScriptFailure("cannot write the screenshot '" + args[0] + "'");
      },
      /*rest_of_line=*/true);
}

}  // namespace corvina
