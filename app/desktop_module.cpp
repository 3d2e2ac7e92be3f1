// The desktop module's side: the game on the SDL platform, in a window or off screen.

#include "app/desktop_module.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/headless_main.h"
#include "app/inherited_descriptors.h"
#include "app/options.h"
#include "app/version.h"
#include "app/window_log.h"
#include "core/global.h"
#include "engine/scene_loader.h"
#include "engine/stop_request.h"
#include "platform/http/curl_transport.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_window.h"

namespace corvina {

namespace {

SdlPlatformOptions platform_options(const Options& options, bool off_screen) {
  SdlPlatformOptions o;
  if (!off_screen) {
    // The window's log goes to a file; the terminal gets warnings only (or all with --verbose).
    auto log = std::make_shared<WindowLog>(options.data_dir.value_or(default_data_dir()),
                                           options.verbose, std::cout, std::cerr);
    o.log_sink = [log](std::string_view line) { log->write(line); };
  } else {
    // A picture taken from the command line says nothing unless something is wrong, or
    // everything with --verbose; it writes no log file, so the player's log of the last game
    // stays as it was.
    o.log_sink = [verbose = options.verbose](std::string_view line) {
      if (verbose)
        std::cout << line << std::endl;
      else if (line.starts_with("Warning: "))
        std::cerr << line << std::endl;
    };
  }
  o.kind = options.platform;
  o.headless = off_screen;
  // The same folder as a headless run's, so both find the same save.
  o.data_folder = options.data_dir.value_or(default_data_dir());
  if (options.seed_given) o.seed = options.seed;
  return o;
}

// Runs `play` on the game's scene loaded for the SDL platform; the exit code of the scene
// loader's refusal, or of a platform that cannot start, when it never gets that far.
template <class Play>
int with_game(const Options& options, bool off_screen, Play play) {
  std::unique_ptr<SdlPlatform> platform;
  try {
    platform = std::make_unique<SdlPlatform>(platform_options(options, off_screen));
  } catch (const std::exception& e) {
    std::cerr << "corvina: " << e.what() << '\n';
    return 1;
  }
  platform->log(kVersionLine);
  std::unique_ptr<Scene> scene;
  try {
    scene = load_scene(options.scene, *platform, game_behaviours(), LaterParts::after_first_frame);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return kExitSceneRefused;
  }
  const int code = play(*scene, *platform);
  // The window is closed (or the game quit): the saves it asked for are on disk before the
  // process goes.
  Global::FinishSaves(*platform);
  return code;
}

// A fresh start: the same command line in a new process, as the player would start it. Only
// when that cannot be done does the run end instead.
void start_again(const Options& options) {
  std::vector<char*> argv;
  for (const std::string& arg : options.command_line)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // The new launch opens its own log, fonts and connections.
  close_on_exec_above_stderr();
  ::execv("/proc/self/exe", argv.data());
  std::cerr << "corvina: cannot start again (" << std::strerror(errno) << ")\n";
}

int run_window(const Options& options) {
  return with_game(options, false, [&options](Scene& scene, SdlPlatform& platform) {
    // SDL falls back to drawing into memory when there is no display; a window nobody can see
    // would run until killed. Asking for such a driver by name is a test's choice.
    if (VideoSubsystem::draws_off_screen() && !std::getenv("SDL_VIDEODRIVER")) {
      std::cerr << "corvina: there is no display to open the window on; --headless and "
                   "--screenshot work without one\n";
      return 1;
    }
    // The sound device opens after the first frame; run_desktop names its driver then.
    platform.log("desktop: video " + VideoSubsystem::driver() + ", renderer " +
                 platform.window().renderer_name());
    // A player's game fetches its ad configuration from the real servers.
    platform.set_http_transport(&internet_http_transport());
    scene.begin();
    int exit_code = 0;
    try {
      exit_code = run_desktop(scene, platform);
    } catch (const LoadError& e) {
      // A part of the scene built after the first frame was refused, as a whole scene is.
      std::cerr << e.what() << '\n';
      return kExitSceneRefused;
    } catch (const std::runtime_error& e) {
      // A window that cannot draw its texts (no font) is not opened at all.
      std::cerr << "corvina: " << e.what() << '\n';
      return 1;
    }
    // Every step has saved itself (the writes still on their way are finished here) and the
    // log is flushed line by line, so nothing is left to do that a player should wait for: the
    // window goes at once, and the process ends without tearing down the renderer, the mixer
    // and the requests on their way, which took seconds.
    platform.window().hide();
    Global::FinishSaves(platform);
    std::cout.flush();
    std::cerr.flush();
    // A stop signal closes the window as the player would (the terminal stays quiet, as for
    // every line of the window's log).
    if (stop_requested()) {
      platform.log("desktop: stopped by signal " + std::to_string(stop_signal()) +
                   "; every step is saved");
      std::_Exit(exit_code);
    }
    if (platform.restart_requested()) start_again(options);
    std::_Exit(exit_code);
  });
}

int first_frame_screenshot(const Options& options) {
  return with_game(options, true, [&](Scene& scene, SdlPlatform&) {
    return render_first_frame_png(scene, *options.screenshot);
  });
}

int first_frame_png(Scene& scene, const std::filesystem::path& png) {
  return render_first_frame_png(scene, png);
}

void show_refusal(const std::string& why) {
  // With the video started, SDL asks the display's own system for the box, not a helper
  // program that may be missing. The error stream has the line already; without a display
  // there is no box to show.
  const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Corvina", why.c_str(), nullptr) != 0)
    std::cerr << "corvina: no dialog box (" << SDL_GetError() << ")\n";
  if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const DesktopModule kModule{run_window, first_frame_screenshot, first_frame_png, write_screenshot,
                            show_refusal};

}  // namespace

}  // namespace corvina

extern "C" const corvina::DesktopModule* corvina_desktop_module() {
  return &corvina::kModule;
}
