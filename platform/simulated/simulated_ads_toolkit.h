#pragma once
// The ads toolkit of every run without a phone: it shows nothing, logs each request as one line
// starting "ads toolkit: ", and lets a test or a headless script play the player's and the
// network's part (load or run out of ads, press an alert's button, finish or skip a video).
// Ads are loaded from the start, and stay loaded after they are shown, until told otherwise.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads_toolkit/ads_toolkit.h"

namespace corvina {

class Platform;

class SimulatedAdsToolkit final : public AdsToolkit {
 public:
  struct Alert {
    std::string title, message;
    std::vector<std::string> buttons;
  };

  /// Not initialised, ads loaded, nothing on show; the log lines go to `host`'s log.
  explicit SimulatedAdsToolkit(Platform& host);
  ~SimulatedAdsToolkit() override;
  SimulatedAdsToolkit(const SimulatedAdsToolkit&) = delete;
  SimulatedAdsToolkit& operator=(const SimulatedAdsToolkit&) = delete;

  bool initialised() const override { return initialised_; }
  void initialise() override;
  bool interstitial_loaded() const override { return interstitial_loaded_; }
  void show_interstitial() override;
  bool rewarded_loaded() const override { return rewarded_loaded_; }
  void show_rewarded() override;
  void load_rewarded() override;
  void show_banner(BannerPosition position, BannerSize size) override;
  AlertDialog* show_alert(std::string_view title, std::string_view message,
                          std::string_view button) override;
  AlertDialog* show_alert(std::string_view title, std::string_view message,
                          std::string_view first_button, std::string_view second_button) override;
  void show_toast(std::string_view message) override;
  void share_link(std::string_view link, std::string_view subject) override;
  void share_screenshot(std::string_view file_name, std::string_view message,
                        std::string_view subject) override;
  void request_rating() override;
  int add_rewarded_handlers(RewardedHandler completed, RewardedHandler skipped) override;
  void remove_rewarded_handlers(int key) override;

  // ---- The network's and the player's part. ----

  void set_interstitial_loaded(bool loaded) { interstitial_loaded_ = loaded; }
  void set_rewarded_loaded(bool loaded) { rewarded_loaded_ = loaded; }
  /// While set, the toolkit makes no alerts (show_alert returns null).
  void set_refuse_alerts(bool refuse) { refuse_alerts_ = refuse; }
  /// The alert on top (the latest still open), or null.
  const Alert* top_alert() const;
  int open_alerts() const { return static_cast<int>(alerts_.size()); }
  /// The player presses button `index` of the top alert: it closes, then its handler runs.
  /// False when no alert is open or it has no such button.
  bool press(int index);
  /// The rewarded video on show ends, watched to its end or closed early; every handler hears
  /// it. False when no video is on show.
  bool finish_rewarded(bool completed);
  bool rewarded_on_show() const { return rewarded_on_show_; }

  int interstitials_shown() const { return interstitials_shown_; }
  int rewarded_shown() const { return rewarded_shown_; }
  int banners_shown() const { return banners_shown_; }
  const std::vector<std::string>& toasts() const { return toasts_; }
  const std::vector<std::string>& shared_links() const { return shared_links_; }
  /// One screenshot share as the toolkit took it; `picture` counts the screenshots taken, so a
  /// second share has a fresh one.
  struct ScreenshotShare {
    std::string file_name, message, subject;
    int picture = 0;
  };
  const std::vector<ScreenshotShare>& shared_screenshots() const { return shared_screenshots_; }
  int rating_requests() const { return rating_requests_; }
  int handler_sets() const { return static_cast<int>(handlers_.size()); }

 private:
  class SimulatedAlert;
  struct Handlers {
    RewardedHandler completed, skipped;
  };
  void log(const std::string& line);
  AlertDialog* open_alert(Alert alert);

  Platform& host_;
  bool initialised_ = false;
  bool interstitial_loaded_ = true;
  bool rewarded_loaded_ = true;
  bool refuse_alerts_ = false;
  bool rewarded_on_show_ = false;
  int interstitials_shown_ = 0;
  int rewarded_shown_ = 0;
  int banners_shown_ = 0;
  std::vector<std::unique_ptr<SimulatedAlert>> alerts_;
  std::vector<std::string> toasts_;
  std::vector<std::string> shared_links_;
  std::vector<ScreenshotShare> shared_screenshots_;
  int screenshots_taken_ = 0;
  int rating_requests_ = 0;
  std::map<int, Handlers> handlers_;
  int next_key_ = 1;
};

}  // namespace corvina
