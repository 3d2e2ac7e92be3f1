#include "platform/simulated/simulated_ads_toolkit.h"

#include <string>

#include "engine/platform.h"
#include "engine/text_concat.h"

namespace corvina {

class SimulatedAdsToolkit::SimulatedAlert final : public AlertDialog {
 public:
  explicit SimulatedAlert(Alert shown) : alert(std::move(shown)) {}
  void on_closed(std::function<void(int)> handler) override { closed = std::move(handler); }

  Alert alert;
  std::function<void(int)> closed;
};

namespace {

std::string in_quotes(std::string_view text) {
  return concat("\"", text, "\"");
}

}  // namespace

SimulatedAdsToolkit::SimulatedAdsToolkit(Platform& host) : host_(host) {}

SimulatedAdsToolkit::~SimulatedAdsToolkit() = default;

void SimulatedAdsToolkit::log(const std::string& line) {
  host_.log("ads toolkit: " + line);
}

void SimulatedAdsToolkit::initialise() {
  initialised_ = true;
  log("initialised");
}

void SimulatedAdsToolkit::show_interstitial() {
  ++interstitials_shown_;
  log("interstitial shown");
}

void SimulatedAdsToolkit::show_rewarded() {
  ++rewarded_shown_;
  rewarded_on_show_ = true;
  log("rewarded video shown");
}

void SimulatedAdsToolkit::load_rewarded() {
  rewarded_loaded_ = true;
  log("rewarded video loaded");
}

void SimulatedAdsToolkit::show_banner(BannerPosition, BannerSize) {
  ++banners_shown_;
  log("banner shown at the top left, standard size");
}

AlertDialog* SimulatedAdsToolkit::open_alert(Alert alert) {
  std::string line = "alert " + in_quotes(alert.title) + " " + in_quotes(alert.message);
  for (const std::string& b : alert.buttons) line += " [" + b + "]";
  if (refuse_alerts_) {
    log("no alert made: " + line);
    return nullptr;
  }
  log(line);
  alerts_.push_back(std::make_unique<SimulatedAlert>(std::move(alert)));
  return alerts_.back().get();
}

AlertDialog* SimulatedAdsToolkit::show_alert(std::string_view title, std::string_view message,
                                             std::string_view button) {
  return open_alert(Alert{std::string(title), std::string(message), {std::string(button)}});
}

AlertDialog* SimulatedAdsToolkit::show_alert(std::string_view title, std::string_view message,
                                             std::string_view first_button,
                                             std::string_view second_button) {
  return open_alert(Alert{std::string(title),
                          std::string(message),
                          {std::string(first_button), std::string(second_button)}});
}

void SimulatedAdsToolkit::show_toast(std::string_view message) {
  toasts_.emplace_back(message);
  log("toast " + in_quotes(message));
}

void SimulatedAdsToolkit::share_link(std::string_view link, std::string_view subject) {
  shared_links_.emplace_back(link);
  log("share " + in_quotes(link) + " subject " + in_quotes(subject));
}

void SimulatedAdsToolkit::share_screenshot(std::string_view file_name, std::string_view message,
                                           std::string_view subject) {
  if (!plain_file_name(file_name)) {
    log("screenshot share refused: " + in_quotes(file_name) + " is not a plain file name");
    return;
  }
  shared_screenshots_.push_back(
      {std::string(file_name), std::string(message), std::string(subject), ++screenshots_taken_});
  log("share screenshot " + in_quotes(file_name) + " #" + std::to_string(screenshots_taken_) +
      " message " + in_quotes(message) + " subject " + in_quotes(subject));
}

void SimulatedAdsToolkit::request_rating() {
  ++rating_requests_;
  log("rating request");
}

int SimulatedAdsToolkit::add_rewarded_handlers(RewardedHandler completed, RewardedHandler skipped) {
  const int key = next_key_++;
  handlers_[key] = Handlers{std::move(completed), std::move(skipped)};
  return key;
}

void SimulatedAdsToolkit::remove_rewarded_handlers(int key) {
  handlers_.erase(key);
}

const SimulatedAdsToolkit::Alert* SimulatedAdsToolkit::top_alert() const {
  return alerts_.empty() ? nullptr : &alerts_.back()->alert;
}

bool SimulatedAdsToolkit::press(int index) {
  if (alerts_.empty()) return false;
  const Alert& alert = alerts_.back()->alert;
  if (index < 0 || index >= static_cast<int>(alert.buttons.size())) return false;
  // The alert is gone before its handler runs, which may open the next one.
  std::unique_ptr<SimulatedAlert> closing = std::move(alerts_.back());
  alerts_.pop_back();
  log("alert " + in_quotes(closing->alert.title) + " closed with [" +
      closing->alert.buttons[index] + "]");
  if (closing->closed) closing->closed(index);
  return true;
}

bool SimulatedAdsToolkit::finish_rewarded(bool completed) {
  if (!rewarded_on_show_) return false;
  rewarded_on_show_ = false;
  log(completed ? "rewarded video completed" : "rewarded video skipped");
  // A handler may remove handlers; it walks a copy.
  const std::map<int, Handlers> now = handlers_;
  for (const auto& [key, h] : now) {
    const RewardedHandler& handler = completed ? h.completed : h.skipped;
    if (handler && handlers_.count(key)) handler("simulated", "Default");
  }
  return true;
}

}  // namespace corvina
