#pragma once
// Web views of every run without a phone: no page is fetched or drawn. Each request is one log
// line starting "web view: " on the platform of the node's scene, and a test or a headless
// script plays the page's part by handing the latest view a message.

#include <memory>
#include <string>
#include <vector>

#include "engine/webview/web_view.h"

namespace corvina {
class Platform;
}

namespace corvina {

class SimulatedWebView;

class SimulatedWebViews final : public WebViewFactory {
 public:
  SimulatedWebViews() = default;
  SimulatedWebViews(const SimulatedWebViews&) = delete;
  SimulatedWebViews& operator=(const SimulatedWebViews&) = delete;

  std::unique_ptr<WebView> attach(Node& node) override;

  /// The views alive now, oldest first.
  const std::vector<SimulatedWebView*>& live() const { return live_; }
  /// The latest view alive, or null.
  SimulatedWebView* latest() const { return live_.empty() ? nullptr : live_.back(); }
  int attached_count() const { return attached_; }

 private:
  friend class SimulatedWebView;
  std::vector<SimulatedWebView*> live_;
  int attached_ = 0;
};

class SimulatedWebView final : public WebView {
 public:
  SimulatedWebView(SimulatedWebViews& owner, Node& node);
  ~SimulatedWebView() override;

  void set_frame(PixelFrame frame) override;
  void load(std::string_view address) override;
  void show(ShowTransition transition) override;
  void on_message(std::function<void(const WebViewMessage&)> handler) override;

  PixelFrame frame() const { return frame_; }
  const std::string& address() const { return address_; }
  bool shown() const { return shown_; }
  const ShowTransition& transition() const { return transition_; }

  /// The page sends `raw`. The view may be destroyed by the handler: do not touch it after.
  void deliver(std::string_view raw);

 private:
  void log(const std::string& line) const;

  SimulatedWebViews& owner_;
  std::string node_path_;
  Platform& platform_;
  PixelFrame frame_;
  std::string address_;
  bool shown_ = false;
  ShowTransition transition_;
  std::function<void(const WebViewMessage&)> handler_;
};

}  // namespace corvina
