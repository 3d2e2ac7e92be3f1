#pragma once
// One own ad on show: the behaviour of the ad node template "gd_mc", and so of each copy that
// GD_Main makes. When the copy is switched on it opens a web view off screen and loads the
// interstitial or the rewarded page from the maker's web host; the page then takes over the
// screen with "ad_start", reports "skip" or "reward", and hands back with "home". The back key
// closes the ad too.
//
// What the page sends is untrusted: only the four known message paths act, compared as whole
// texts; everything else is logged and dropped.

#include <memory>

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/type_builder.h"
#include "engine/webview/web_view.h"

namespace corvina {

class Global;
class GD_Main;

class GD_AD : public Behaviour {
  CORVINA_BEHAVIOUR(GD_AD);

 public:
  GD_AD() = default;
  /// A copy of the template opens a web view of its own.
  GD_AD(const GD_AD& other) : Behaviour(other) {}
  ~GD_AD() override;

  /// Closes the web view and the ad node, and gives the game its sound back.
  void CloseWebView();
  /// Sets the web view's frame to the whole screen, when there is one.
  void fill_screen();
  /// Whether this ad has a web view (own ads or own rewarded videos are configured).
  bool has_web_view() const { return webView != nullptr; }

  /// The two page addresses for the tree the node is in.
  static std::string interstitial_page(Node& any);
  static std::string rewarded_page(Node& any);

  static void reset_class_state();

  void wake() override;
  void frame_step() override;
  void on_destroy() override;

 private:
  void on_page_message(const WebViewMessage& message);

  std::unique_ptr<WebView> webView;
  static inline BehaviourRef<corvina::Global> Global;
  static inline BehaviourRef<corvina::GD_Main> GD_Main;
};

}  // namespace corvina
