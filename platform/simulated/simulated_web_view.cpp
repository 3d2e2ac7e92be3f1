/*
 * Hands out web views that only remember what they were told and log it. A view puts its own
 * pointer in the factory's list when built and takes it out when destroyed, so the list owns
 * nothing and the factory must outlive its views. A page message goes from deliver to whatever
 * handler on_message stored last.
 */
#include "platform/simulated/simulated_web_view.h"

#include <algorithm>
#include <cmath>

#include "engine/log_text.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace corvina {

namespace {

// Rounds to the nearest whole number, halves away from zero: 12.5 is logged as 13.
std::string number(float v) {
  return std::to_string(static_cast<long>(std::lround(v)));
}

}  // namespace

std::unique_ptr<WebView> SimulatedWebViews::attach(Node& node) {
  ++attached_;
  return std::make_unique<SimulatedWebView>(*this, node);
}

SimulatedWebView::SimulatedWebView(SimulatedWebViews& owner, Node& node)
    : owner_(owner), node_path_(node.path()), platform_(node.scene().platform()) {
  owner_.live_.push_back(this);
  log("attached to " + node_path_);
}

SimulatedWebView::~SimulatedWebView() {
  auto& live = owner_.live_;
  // Removal keeps the other views in order of age, which latest() relies on when it takes the last
  // one.
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  log("destroyed");
}

void SimulatedWebView::log(const std::string& line) const {
  platform_.log("web view: " + line);
}

void SimulatedWebView::set_frame(PixelFrame frame) {
  frame_ = frame;
  log("frame " + number(frame.x) + " " + number(frame.y) + " " + number(frame.width) + " " +
      number(frame.height));
}

void SimulatedWebView::load(std::string_view address) {
  address_ = std::string(address);
  log("load " + address_);
}

void SimulatedWebView::show(ShowTransition transition) {
  shown_ = true;
  transition_ = transition;
  // std::to_string writes six decimals, so the first four characters show 0.5 as 0.50.
  log(std::string("show, ") + (transition.fade ? "fade" : "no fade") + ", " +
      (transition.slide == SlideEdge::none ? "no slide" : "slide") + ", " +
      std::to_string(transition.seconds).substr(0, 4) + " s");
}

void SimulatedWebView::on_message(std::function<void(const WebViewMessage&)> handler) {
  handler_ = std::move(handler);
}

void SimulatedWebView::deliver(std::string_view raw) {
  const WebViewMessage message{std::string(raw), web_message_path(raw)};
  log("page message " + loggable(message.raw, kLoggedAddressLength));
  // A copy, since the handler may destroy this view and the handler with it.
  const auto handler = handler_;
  if (handler) handler(message);
}

}  // namespace corvina
