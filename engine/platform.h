#pragma once
// Everything the game asks of the machine, behind one interface. A backend (headless, desktop,
// web) fills it in; the game tests the platform's kind at run time where its rules differ.
// A service the machine does not have (the phone's ads toolkit on the desktop, the live screen
// capture in a headless run) is filled in with its simulation (simulated_services.h).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/parts.h"

namespace corvina {

enum class PlatformKind { desktop, web, android };
std::string_view to_string(PlatformKind kind);

/// Sound players: one per named sound, each with its clip, volume, pitch and loop.
class AudioService {
 public:
  virtual ~AudioService() = default;
  virtual int create_player() = 0;
  virtual void set_clip(int player, const AudioClip& clip) = 0;
  virtual void set_volume(int player, float volume) = 0;
  virtual void set_pitch(int player, float pitch) = 0;
  virtual void set_loop(int player, bool loop) = 0;
  /// Starts from the beginning; a player that is playing restarts.
  virtual void play(int player) = 0;
  virtual void stop(int player) = 0;
  virtual bool playing(int player) const = 0;
  /// Pauses or resumes every player and the music at once.
  virtual void set_paused(bool paused) = 0;
  virtual bool paused() const = 0;
  virtual void set_master_volume(float volume) = 0;
};

/// The web page that hosts the web build: its script functions and the new-tab request.
class HostingPage {
 public:
  virtual ~HostingPage() = default;
  /// Calls a script function of the page that takes no argument ("SyncFiles", "cpm_ad_fun").
  virtual void call(std::string_view function) = 0;
  /// Asks the page to open the address in a new browser tab. The address travels as an escaped
  /// string value, never spliced into script text.
  virtual void open_new_tab(std::string_view address) = 0;
};

enum class CursorMode { automatic, force_software };

class PictureDecoder;
class ScreenGrabber;
class AdsToolkit;
class WebAdKit;
class WebViewFactory;
class HttpTransport;

class Platform {
 public:
  virtual ~Platform() = default;

  virtual PlatformKind kind() const = 0;
  /// The screen (or window) size in pixels.
  virtual Vec2 screen_size() const = 0;
  virtual std::string app_identifier() const = 0;
  /// The app's private, persistent data folder; it exists.
  virtual std::filesystem::path data_folder() const = 0;
  /// A uniformly drawn integer with min <= n < max.
  virtual int random_int(int min, int max) = 0;
  virtual void vibrate() = 0;
  virtual void open_url(std::string_view address) = 0;
  virtual void quit() = 0;
  virtual bool quit_requested() const = 0;
  /// Ends this run and starts the game afresh in a new process (the title of a fresh launch).
  /// Where a backend cannot, it quits.
  virtual void restart() {
    note_restart();
    quit();
  }
  bool restart_requested() const { return restart_; }
  /// The window fills the screen. A backend without a window keeps the choice and shows nothing.
  virtual bool fullscreen() const { return fullscreen_; }
  virtual void set_fullscreen(bool on) { fullscreen_ = on; }
  /// False where fullscreen can never come (a browser without the page's fullscreen).
  virtual bool can_fullscreen() const { return true; }
  /// One plain text line of the platform log.
  virtual void log(std::string_view line) = 0;
  virtual void log_warning(std::string_view line) = 0;
  virtual void set_cursor(const Texture& image, Vec2 hot_spot, CursorMode mode) = 0;
  virtual AudioService& audio() = 0;
  virtual HostingPage& hosting_page() = 0;
  /// Pictures of the screen as the player sees it (screen_capture/screen_grabber.h).
  virtual ScreenGrabber& screen_grabber() = 0;
  /// The phone's ads toolkit (ads_toolkit/ads_toolkit.h).
  virtual AdsToolkit& ads_toolkit() = 0;
  /// The web ad service's script kit of the hosting page (web_ad_kit/web_ad_kit.h).
  virtual WebAdKit& web_ad_kit() = 0;
  /// In-app web views (webview/web_view.h).
  virtual WebViewFactory& web_views() = 0;
  /// The transport the game's requests use (http/http.h). Unless the entry point chose one, it
  /// lets loopback addresses through and keeps every other address back (http/transport_choice.h).
  virtual HttpTransport& http_transport() = 0;
  /// Decodes picture files exactly as this platform's drawing layer will: a picture from
  /// outside is shown only when this takes it. The default is builtin_picture_decoder().
  virtual const PictureDecoder& picture_decoder() const;

 protected:
  void note_restart() { restart_ = true; }

 private:
  bool restart_ = false;
  bool fullscreen_ = false;
};

}  // namespace corvina
