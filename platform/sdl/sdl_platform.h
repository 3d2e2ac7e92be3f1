#pragma once
// The desktop backend: the Platform interface over SDL2. It owns the game's window (hidden
// until the desktop loop shows it), the sound players, the pointer cursors and the log. The
// phone's and the page's services are the simulations; the screen is pictured by the window's
// frames while they run.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/platform.h"
#include "platform/http/transport_choice.h"
#include "platform/simulated/simulated_services.h"

namespace corvina {

class VideoSubsystem;
class SdlWindow;
class SdlAudio;
class CursorSet;
class DesktopPage;

struct SdlPlatformOptions {
  /// The rules the game plays by; a desktop run may take the web page's or the phone's.
  PlatformKind kind = PlatformKind::desktop;
  /// Draw off screen (SDL's offscreen driver unless SDL_VIDEODRIVER says otherwise), for runs
  /// on machines without a display and for tests.
  bool headless = false;
  /// Where the save file lives; empty means the per-user data folder (SDL_GetPrefPath, under
  /// $XDG_DATA_HOME or ~/.local/share).
  std::filesystem::path data_folder;
  /// Seed of random_int; none means a fresh seed each run.
  std::optional<uint32_t> seed;
  /// Window size in screen pixels; zero means a multiple of the design size that fits the
  /// display.
  Vec2 window_size;
  /// Where log lines go; empty means standard output.
  std::function<void(std::string_view)> log_sink;
};

/// What the game last asked the pointer to look like.
struct CursorChoice {
  Texture image;
  Vec2 hot_spot;
  CursorMode mode = CursorMode::automatic;
};

class SdlPlatform : public Platform {
 public:
  static constexpr std::string_view kAppIdentifier = "com.corvina.escape";

  /// Starts SDL video and audio and makes the window. Throws std::runtime_error when no video
  /// driver at all starts; a missing sound device only costs sound.
  explicit SdlPlatform(SdlPlatformOptions options = {});
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  PlatformKind kind() const override { return options_.kind; }
  /// The design size: the window draws at 800 x 480 and SDL scales that into the window, so
  /// the game always sees this size and pointer positions in it.
  Vec2 screen_size() const override;
  std::string app_identifier() const override { return std::string(kAppIdentifier); }
  std::filesystem::path data_folder() const override { return data_folder_; }
  int random_int(int min, int max) override;
  /// A desktop has nothing to vibrate; the request is counted.
  void vibrate() override { ++vibrations_; }
  void open_url(std::string_view address) override;
  void quit() override { quit_ = true; }
  bool quit_requested() const override { return quit_; }
  bool fullscreen() const override;
  void set_fullscreen(bool on) override;
  void log(std::string_view line) override;
  void log_warning(std::string_view line) override;
  /// Automatic mode makes the image the system pointer; forced software mode hides the system
  /// pointer and leaves the drawing to the desktop loop (see cursor()).
  void set_cursor(const Texture& image, Vec2 hot_spot, CursorMode mode) override;
  AudioService& audio() override;
  HostingPage& hosting_page() override;
  /// The window's frames while they run (set_screen_grabber), else the simulation.
  ScreenGrabber& screen_grabber() override;
  AdsToolkit& ads_toolkit() override { return simulated_.ads_toolkit; }
  WebAdKit& web_ad_kit() override { return simulated_.web_ad_kit; }
  WebViewFactory& web_views() override { return simulated_.web_views; }
  HttpTransport& http_transport() override { return transports_.current(); }

  /// The transport the game's requests take (the internet, for a player's game); null puts the
  /// loopback-only default back. The caller keeps it alive while it is set.
  void set_http_transport(HttpTransport* transport) { transports_.choose(transport); }
  /// The transport under the loopback-only default; null sends nothing.
  void set_wire_transport(HttpTransport* wire) { transports_.set_wire(wire); }
  /// The grabber that pictures the window's frames; null puts the simulation back.
  void set_screen_grabber(ScreenGrabber* grabber) { grabber_ = grabber; }

  SdlWindow& window() { return *window_; }
  SdlAudio& sdl_audio() { return *audio_; }
  const CursorChoice& cursor() const { return cursor_; }
  int vibrations() const { return vibrations_; }
  bool headless() const { return options_.headless; }

 private:
  SdlPlatformOptions options_;
  std::filesystem::path data_folder_;
  std::mt19937 random_;
  std::unique_ptr<VideoSubsystem> video_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<CursorSet> cursors_;
  std::unique_ptr<DesktopPage> page_;
  CursorChoice cursor_;
  int vibrations_ = 0;
  bool quit_ = false;
  TransportChoice transports_;
  ScreenGrabber* grabber_ = nullptr;
  SimulatedServices simulated_{*this};
};

}  // namespace corvina
