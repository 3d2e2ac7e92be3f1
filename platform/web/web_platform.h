#pragma once
// The web backend: the Platform interface in a browser page. Drawing, sound and the page's
// functions are the page's own (platform/web/web_runtime.js); the data folder is the browser's
// IndexedDB storage, read in before the game starts. The ad kit, the screen capture and the
// web views are the simulations (simulated_services.h), writing to the log.

#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "engine/platform.h"
#include "platform/http/transport_choice.h"
#include "platform/simulated/simulated_services.h"

namespace corvina {

/// Sound players over WebAudio. A clip is decoded by the browser when it is first named; a play
/// asked for before that starts once it is ready.
class WebAudio : public AudioService {
 public:
  int create_player() override;
  void set_clip(int player, const AudioClip& clip) override;
  void set_volume(int player, float volume) override;
  /// Kept but not applied, as on the desktop.
  void set_pitch(int, float) override {}
  void set_loop(int player, bool loop) override;
  void play(int player) override;
  void stop(int player) override;
  bool playing(int player) const override;
  void set_paused(bool paused) override;
  bool paused() const override { return paused_; }
  void set_master_volume(float volume) override;

 private:
  bool paused_ = false;
};

/// The hosting page: its script functions by name, and the new-tab script text.
class WebPage : public HostingPage {
 public:
  /// The script text that opens an address in a new tab, made by the game's own rule.
  using NewTabScript = std::function<std::string(std::string_view address)>;
  explicit WebPage(NewTabScript new_tab_script) : new_tab_script_(std::move(new_tab_script)) {}
  void call(std::string_view function) override;
  void open_new_tab(std::string_view address) override;

 private:
  NewTabScript new_tab_script_;
};

class WebPlatform : public Platform {
 public:
  static constexpr std::string_view kDataFolder = "/data";
  explicit WebPlatform(WebPage::NewTabScript new_tab_script);

  PlatformKind kind() const override { return PlatformKind::web; }
  /// The design size: the canvas keeps the 800 x 480 shape and the page scales it.
  Vec2 screen_size() const override { return {800, 480}; }
  std::string app_identifier() const override { return "com.corvina.escape"; }
  std::filesystem::path data_folder() const override { return std::string(kDataFolder); }
  int random_int(int min, int max) override;
  /// A page has nothing to vibrate; the request is counted.
  void vibrate() override { ++vibrations_; }
  /// In a browser the "system browser" is a new tab.
  void open_url(std::string_view address) override;
  /// A page cannot close itself; the request is remembered and the frames stop.
  void quit() override { quit_ = true; }
  bool quit_requested() const override { return quit_; }
  /// A fresh start is a reload of the page, once the data folder's writes to the browser's
  /// storage have ended; the game is held meanwhile.
  void restart() override;
  /// The page's fullscreen (the browser's own F11 is not the page's).
  bool fullscreen() const override;
  /// Asks the browser for the page's fullscreen (and, on a phone, the landscape lock), or
  /// leaves it. A browser that wants a press for it gets it at the player's next press.
  void set_fullscreen(bool on) override;
  /// The browser has the page's fullscreen (an iPhone's has not; nor a frame not allowed it).
  bool can_fullscreen() const override;
  void log(std::string_view line) override;
  void log_warning(std::string_view line) override;
  void set_cursor(const Texture& image, Vec2 hot_spot, CursorMode mode) override;
  AudioService& audio() override { return audio_; }
  HostingPage& hosting_page() override { return page_; }
  ScreenGrabber& screen_grabber() override { return simulated_.screen_grabber; }
  AdsToolkit& ads_toolkit() override { return simulated_.ads_toolkit; }
  WebAdKit& web_ad_kit() override { return simulated_.web_ad_kit; }
  WebViewFactory& web_views() override { return simulated_.web_views; }
  HttpTransport& http_transport() override { return transports_.current(); }
  /// The transport the game's requests take (the browser's fetch); null puts the loopback-only
  /// default back. The caller keeps it alive while it is set.
  void set_http_transport(HttpTransport* transport) { transports_.choose(transport); }

 private:
  std::mt19937 random_;
  WebAudio audio_;
  WebPage page_;
  int vibrations_ = 0;
  bool quit_ = false;
  TransportChoice transports_;
  SimulatedServices simulated_{*this};
};

}  // namespace corvina
