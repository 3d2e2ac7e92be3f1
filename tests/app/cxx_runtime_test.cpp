// The executable carries the C++ runtime, and the desktop module and every library opened
// with it (SDL_mixer's decoders, the GL driver, ...) must use that one copy: memory, locales
// and exceptions made by one copy and handled by another abort the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless_main.h"
#include "corvina_paths.h"
#include "tests/render/corvina_process.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_folder.h"

namespace corvina::testing {
namespace {

namespace fs = std::filesystem;
using test_support::CaseName;
using test_support::PrintTo;
using test_support::TempFolder;

// Set by the build (cmake/cxx_runtime.cmake).
constexpr bool kExecutableCarriesTheRuntime = CORVINA_EXECUTABLE_CARRIES_CXX_RUNTIME;

// The game's data, every part of it but `left_out`; `scene_json` replaces the scene's file.
fs::path game_data(const fs::path& folder, const std::string& left_out,
                   const std::string& scene_json) {
  const fs::path data = folder / "game";
  fs::create_directories(data);
  for (const char* part : {"scene.json", "icon.png", "scene", "art", "sounds", "fonts"})
    if (part != left_out)
      fs::copy(fs::path(CORVINA_ASSET_DIR) / part, data / part, fs::copy_options::recursive);
  if (!scene_json.empty()) std::ofstream(data / "scene.json", std::ios::trunc) << scene_json;
  return data;
}

struct ThrowCase {
  const char* name;
  bool screenshot;         ///< --screenshot, or a window on SDL's off-screen driver
  std::string left_out;    ///< a part of the game's data that is missing
  std::string scene_json;  ///< the scene's file instead of the game's
  int exit_code;
  std::string message;
};

class ExceptionAcrossTheModuleTest : public ::testing::TestWithParam<ThrowCase> {};

// The scene loader (in the executable) throws into the module's start-up, the font cache (in
// the module) into the module's window loop: each is caught and told, never a terminate.
TEST_P(ExceptionAcrossTheModuleTest, IsCaughtAndTold) {
  const ThrowCase& c = GetParam();
  TempFolder folder("corvina-throw");
  const fs::path data = game_data(folder.path(), c.left_out, c.scene_json);
  std::vector<std::string> args{"--assets", data.string(), "--data-dir",
                                (folder.path() / "save").string()};
  if (c.screenshot) {
    args.push_back("--screenshot");
    args.push_back((folder.path() / "title.png").string());
  }
  const ProcessOutcome run = run_corvina(
      args, {{{"SDL_VIDEODRIVER", c.screenshot ? "" : "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}}});
  EXPECT_EQ(run.exit_code, c.exit_code) << run.output;
  EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("terminate"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, ExceptionAcrossTheModuleTest,
                         ::testing::Values(ThrowCase{"scene_refused_for_the_window", false, "",
                                                     "{\"nodes\": [", kExitSceneRefused,
                                                     "scene.json: not valid JSON"},
                                           ThrowCase{"scene_refused_for_the_screenshot", true, "",
                                                     "[1, 2]", kExitSceneRefused, "scene.json"},
                                           ThrowCase{"font_missing_in_the_window", false, "fonts",
                                                     "", 1, "corvina: text: cannot read the font"}),
                         CaseName{});

struct Bindings {
  std::vector<std::string> to_shared_runtime;  ///< lookups that some library made there
  int module_new_in_executable = 0;            ///< the module's operator new found in the game
};

// The dynamic linker's report of every lookup: "binding file A [0] to B [0]: normal symbol
// `NAME' [VERSION]", in one file per process.
Bindings read_bindings(const fs::path& folder) {
  Bindings found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("bindings.", 0) != 0) continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const size_t from = line.find("binding file ");
      const size_t to = line.find(" to ", from);
      if (from == std::string::npos || to == std::string::npos) continue;
      const bool by_runtime = line.substr(from, to - from).find("libstdc++") != std::string::npos;
      const bool to_runtime = line.find("libstdc++", to) != std::string::npos;
      if (to_runtime && !by_runtime) found.to_shared_runtime.push_back(line.substr(from));
      if (line.find("corvina_desktop.so", from) < to &&
          line.find(std::string(" to ") + CORVINA_BINARY + " [") == to &&
          line.find("symbol `_Znwm'") != std::string::npos)
        ++found.module_new_in_executable;
    }
  }
  return found;
}

TEST(OneCxxRuntimeTest, NoLibraryOfTheScreenshotUsesTheSharedRuntime) {
  if (!kExecutableCarriesTheRuntime) GTEST_SKIP() << "this build links the shared C++ runtime";
  TempFolder folder("corvina-runtime");
  const fs::path png = folder.path() / "title.png";
  const ProcessOutcome run =
      run_corvina({"--screenshot", png.string(), "--data-dir", (folder.path() / "save").string()},
                  {{{"SDL_VIDEODRIVER", ""},
                    {"SDL_AUDIODRIVER", "dummy"},
                    {"LD_DEBUG", "bindings"},
                    {"LD_DEBUG_OUTPUT", (folder.path() / "bindings").string()}}});
  ASSERT_EQ(run.exit_code, 0) << run.output;
  ASSERT_TRUE(fs::exists(png));
  const Bindings bindings = read_bindings(folder.path());
  ASSERT_EQ(bindings.module_new_in_executable, 1) << "the module's lookups were not recorded";
  const std::vector<std::string>& wrong = bindings.to_shared_runtime;
  std::string first;
  for (size_t i = 0; i < wrong.size() && i < 5; ++i) first += "\n  " + wrong[i];
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " lookups found the shared runtime:" << first;
}

}  // namespace
}  // namespace corvina::testing
