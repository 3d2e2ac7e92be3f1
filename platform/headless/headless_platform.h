#pragma once
// The headless backend: no window and no sound card. It records what the game asks of the
// machine (sounds, page calls, opened addresses, vibration) so that tests and scripted runs can
// check it, and writes every log line to a sink (standard output in the runner). The phone's
// and the page's services are the simulations. It is the machine that headless scripts and
// tests drive (driven_machine.h).

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/driven_machine.h"
#include "engine/platform.h"
#include "platform/http/transport_choice.h"
#include "platform/simulated/simulated_services.h"

namespace corvina {

/// Players that play nothing and remember what they were asked.
class RecordingAudio : public AudioService {
 public:
  struct Player {
    AudioClip clip;
    float volume = 1, pitch = 1;
    bool loop = false;
    bool playing = false;
    int plays = 0;
  };
  int create_player() override;
  void set_clip(int player, const AudioClip& clip) override { players_.at(player).clip = clip; }
  void set_volume(int player, float v) override { players_.at(player).volume = v; }
  void set_pitch(int player, float p) override { players_.at(player).pitch = p; }
  void set_loop(int player, bool loop) override { players_.at(player).loop = loop; }
  void play(int player) override;
  void stop(int player) override { players_.at(player).playing = false; }
  bool playing(int player) const override { return players_.at(player).playing; }
  void set_paused(bool paused) override { paused_ = paused; }
  bool paused() const override { return paused_; }
  void set_master_volume(float v) override { master_volume_ = v; }
  float master_volume() const { return master_volume_; }

  const std::vector<Player>& players() const { return players_; }
  /// Every play request in order, by clip path.
  const std::vector<std::string>& play_log() const { return play_log_; }

 private:
  std::vector<Player> players_;
  std::vector<std::string> play_log_;
  bool paused_ = false;
  float master_volume_ = 1;
};

/// Records the page calls in the order they were made.
class RecordingPage : public HostingPage {
 public:
  explicit RecordingPage(std::function<void(std::string_view)> log) : log_(std::move(log)) {}
  void call(std::string_view function) override;
  void open_new_tab(std::string_view address) override;
  const std::vector<std::string>& calls() const { return calls_; }
  /// The calls other than the SyncFiles that follows every web save.
  std::vector<std::string> calls_besides_sync() const;

 private:
  std::function<void(std::string_view)> log_;
  std::vector<std::string> calls_;
};

class HeadlessPlatform : public Platform, public DrivenMachine {
 public:
  using LogSink = std::function<void(std::string_view line)>;
  /// data_folder is created when missing. Log lines go to sink (nothing when it is empty).
  HeadlessPlatform(PlatformKind kind, std::filesystem::path data_folder, uint32_t seed,
                   LogSink sink = {});

  PlatformKind kind() const override { return kind_; }
  Vec2 screen_size() const override { return screen_; }
  void set_screen_size(Vec2 s) { screen_ = s; }
  std::string app_identifier() const override { return "com.corvina.escape"; }
  std::filesystem::path data_folder() const override { return data_folder_; }
  int random_int(int min, int max) override;
  void vibrate() override { ++vibrations_; }
  void open_url(std::string_view address) override;
  void quit() override { quit_ = true; }
  /// Recorded and logged ("restart requested"); the run goes on, so a script can look at what
  /// led to it. A headless run has no process of its own to start again.
  void restart() override;
  bool quit_requested() const override { return quit_; }
  void log(std::string_view line) override;
  void log_warning(std::string_view line) override;
  void set_cursor(const Texture& image, Vec2 hot_spot, CursorMode mode) override;
  AudioService& audio() override { return audio_; }
  HostingPage& hosting_page() override { return page_; }
  /// The simulation, unless a test put another grabber in its place.
  ScreenGrabber& screen_grabber() override;
  AdsToolkit& ads_toolkit() override { return simulated_.ads_toolkit; }
  WebAdKit& web_ad_kit() override { return simulated_.web_ad_kit; }
  WebViewFactory& web_views() override { return simulated_.web_views; }
  HttpTransport& http_transport() override { return transports_.current(); }

  /// The transport the game's requests take (a canned one, say); null puts the loopback-only
  /// default back. The caller keeps it alive while it is set and while requests made through it
  /// live.
  void set_http_transport(HttpTransport* transport) override { transports_.choose(transport); }
  /// The transport under the loopback-only default (a local test server's); null sends nothing.
  void set_wire_transport(HttpTransport* wire) { transports_.set_wire(wire); }
  /// A grabber in place of the simulation; null puts the simulation back.
  void set_screen_grabber(ScreenGrabber* grabber) { grabber_ = grabber; }
  SimulatedServices& simulated() override { return simulated_; }
  Platform& platform() override { return *this; }
  int plays(int player) const override { return audio_.players().at(player).plays; }
  float volume(int player) const override { return audio_.players().at(player).volume; }
  float master_volume() const override { return audio_.master_volume(); }
  const std::vector<std::string>& page_calls() const override { return page_.calls(); }

  RecordingAudio& recording_audio() { return audio_; }
  RecordingPage& recording_page() { return page_; }
  /// Every log line so far; warnings start with "Warning: ".
  const std::vector<std::string>& log_lines() const override { return log_lines_; }
  /// The log lines that contain `text`, in order.
  std::vector<std::string> log_lines_with(std::string_view text) const;
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }
  int vibrations() const { return vibrations_; }
  const Texture& cursor() const { return cursor_; }

 private:
  PlatformKind kind_;
  std::filesystem::path data_folder_;
  std::mt19937 random_;
  LogSink sink_;
  Vec2 screen_{800, 480};
  RecordingAudio audio_;
  RecordingPage page_;
  std::vector<std::string> log_lines_;
  std::vector<std::string> opened_urls_;
  Texture cursor_;
  int vibrations_ = 0;
  bool quit_ = false;
  TransportChoice transports_;
  ScreenGrabber* grabber_ = nullptr;
  SimulatedServices simulated_{*this};
};

}  // namespace corvina
