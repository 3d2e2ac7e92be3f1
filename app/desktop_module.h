#pragma once
// The desktop front end lives in a module of its own, corvina_desktop.so beside the
// executable, which the executable opens only when a window or a picture is wanted. SDL and
// the many libraries it pulls in would otherwise be loaded by every headless run, and loading
// them alone takes longer than a whole headless start. The module takes the game itself from
// the executable, so both share one copy of every class-wide field.

#include <filesystem>
#include <string>

namespace corvina {

struct Options;
class Scene;

/// What the module offers. The executable and the module are built together from one source
/// tree, so plain C++ types cross between them.
struct DesktopModule {
  /// The game in a window until the player closes it. Returns the process exit code.
  int (*run_window)(const Options& options);
  /// Starts the game on the desktop platform off screen (no display and no sound device
  /// needed), writes its first title frame to options.screenshot and returns the exit code.
  int (*first_frame_screenshot)(const Options& options);
  /// Steps a freshly loaded scene to the first frame of its title and writes that as PNG.
  /// Returns the exit code: 0 when written.
  int (*first_frame_png)(Scene& scene, const std::filesystem::path& png);
  /// Writes the scene as it stands as PNG; false, with a warning in the scene's platform log,
  /// when it cannot.
  bool (*write_screenshot)(Scene& scene, const std::filesystem::path& png);
  /// Tells the player in a dialog box (lines as given) why the game does not start, where there
  /// is a display.
  void (*show_refusal)(const std::string& why);
};

/// The module's file name, and the function in it that hands out its DesktopModule.
inline constexpr const char* kDesktopModuleFile = "corvina_desktop.so";
inline constexpr const char* kDesktopModuleEntry = "corvina_desktop_module";

}  // namespace corvina

extern "C" const corvina::DesktopModule* corvina_desktop_module();
