#pragma once
// The mobile ads toolkit as the game sees it: interstitials, rewarded videos with their two
// ending events, a banner, native alerts, toasts, the share sheet (a link, or a screenshot with a
// message) and the store's rating request. Only what the game's ad
// presentation uses is here. The platform hands it out (Platform::ads_toolkit): a phone port
// fills in the real toolkit; every other backend fills in SimulatedAdsToolkit
// (simulated_ads_toolkit.h), which shows nothing and writes what it was asked to the log, so
// headless scripts and tests can drive and check it.
//
// Everything is called on the game thread, and the toolkit delivers its events there.

#include <functional>
#include <string_view>

namespace corvina {

enum class BannerPosition { top_left };
enum class BannerSize { standard };

/// A native alert on show. The toolkit owns it; it lives until the player presses a button.
class AlertDialog {
 public:
  virtual ~AlertDialog() = default;
  /// Called once when the player closes the alert, with the pressed button's index (0 for the
  /// first). A second call replaces the handler.
  virtual void on_closed(std::function<void(int button_index)> handler) = 0;
};

class AdsToolkit {
 public:
  /// The network and the placement the video came from.
  using RewardedHandler = std::function<void(std::string_view network, std::string_view location)>;

  virtual ~AdsToolkit() = default;

  virtual bool initialised() const = 0;
  virtual void initialise() = 0;

  virtual bool interstitial_loaded() const = 0;
  virtual void show_interstitial() = 0;
  virtual bool rewarded_loaded() const = 0;
  virtual void show_rewarded() = 0;
  /// Asks the default network for a rewarded video; it is loaded some time later.
  virtual void load_rewarded() = 0;

  virtual void show_banner(BannerPosition position, BannerSize size) = 0;

  /// A one-button or two-button alert; null when the toolkit could not make one, in which case
  /// nothing is shown and no button will ever be reported.
  virtual AlertDialog* show_alert(std::string_view title, std::string_view message,
                                  std::string_view button) = 0;
  virtual AlertDialog* show_alert(std::string_view title, std::string_view message,
                                  std::string_view first_button,
                                  std::string_view second_button) = 0;
  /// A short system toast.
  virtual void show_toast(std::string_view message) = 0;
  /// The system's share sheet with a link.
  virtual void share_link(std::string_view link, std::string_view subject) = 0;
  /// Captures the screen as it is drawn, stores the picture in the app's private data folder
  /// as `file_name` (a plain name: one without a folder, "." or ".." is refused and nothing is
  /// shared) and opens the share sheet with it and the message.
  virtual void share_screenshot(std::string_view file_name, std::string_view message,
                                std::string_view subject) = 0;
  /// The store's own request to rate the game; the store decides whether it shows.
  virtual void request_rating() = 0;

  /// Adds handlers for a rewarded video watched to its end and one closed early; the key
  /// removes them again. A handler must be removed before what it calls goes away.
  virtual int add_rewarded_handlers(RewardedHandler completed, RewardedHandler skipped) = 0;
  virtual void remove_rewarded_handlers(int key) = 0;
};

/// Whether a toolkit may store a screenshot under this name: a plain file name in the data
/// folder, never a path.
bool plain_file_name(std::string_view file_name);

}  // namespace corvina
