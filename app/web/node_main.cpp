// The headless runner built for node: the same command line as `corvina --headless`, without
// the desktop's pictures. It shows that the game logic runs the same in wasm as natively.

#include <iostream>

#include "app/headless_main.h"
#include "app/options.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = corvina::parse_options(argc, argv, error);
  if (!options) {
    std::cerr << "corvina: " << error << "\n" << corvina::kUsage;
    return 2;
  }
  if (!options->headless) {
    std::cerr << "corvina: this build only runs --headless\n";
    return 2;
  }
  return corvina::run_headless(*options, {});
}
