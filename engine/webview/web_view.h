#pragma once
// The in-app web view: a browser surface attached to a scene node, sitting in a frame of screen
// pixels, loading one address and passing the page's messages to the game. The platform hands
// out the factory (Platform::web_views): a phone port fills in the real one; every other backend
// fills in SimulatedWebViews (simulated_web_view.h), which draws nothing and logs what it was
// asked.
//
// Everything is called on the game thread, and messages are delivered there.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace corvina {

class Node;

/// Screen pixels, origin top left; x and y may lie off the screen.
struct PixelFrame {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelFrame&) const = default;
};

enum class SlideEdge { none, top, bottom, left, right };

/// How the view comes onto the screen.
struct ShowTransition {
  bool fade = false;
  SlideEdge slide = SlideEdge::none;
  float seconds = 0.4f;
};

/// One message of the page. Whatever the page sends is untrusted: `raw` is the text as sent,
/// `path` the part of it that names the message (a "scheme://" prefix, a query and a fragment
/// taken off), which a receiver compares with the texts it knows.
struct WebViewMessage {
  std::string raw;
  std::string path;
};

/// The path of a message text: "corvina://ad_start?x=1" and "ad_start" both give "ad_start".
std::string web_message_path(std::string_view raw);

class WebView {
 public:
  /// Destroying the view takes it off the screen and stops its page; no message arrives after.
  virtual ~WebView() = default;
  virtual void set_frame(PixelFrame frame) = 0;
  virtual void load(std::string_view address) = 0;
  virtual void show(ShowTransition transition) = 0;
  /// Replaces the message handler. It may destroy this view.
  virtual void on_message(std::function<void(const WebViewMessage&)> handler) = 0;
};

class WebViewFactory {
 public:
  virtual ~WebViewFactory() = default;
  /// A new, hidden web view that belongs to `node`'s place on the screen.
  virtual std::unique_ptr<WebView> attach(Node& node) = 0;
};

}  // namespace corvina
