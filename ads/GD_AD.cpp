#include "ads/GD_AD.h"

#include <string>

#include "ads/AdHostSettings.h"
#include "ads/GD_Main.h"
#include "core/global.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/webview/web_view.h"

namespace corvina {

void GD_AD::describe(TypeBuilder<GD_AD>& type) {
  type.method("CloseWebView", &GD_AD::CloseWebView);
}
CORVINA_DEFINE_BEHAVIOUR(GD_AD)

GD_AD::~GD_AD() = default;

void GD_AD::reset_class_state() {
  Global = BehaviourRef<corvina::Global>();
  GD_Main = BehaviourRef<corvina::GD_Main>();
}

std::string GD_AD::interstitial_page(Node& any) {
  return AdHostSettings::maker_origin_for(any) + std::string(kOwnAdPagesPath) + "Ita_Ad.html";
}

std::string GD_AD::rewarded_page(Node& any) {
  return AdHostSettings::maker_origin_for(any) + std::string(kOwnAdPagesPath) + "RV_Ad.html";
}

void GD_AD::wake() {
  Node& root = node().root();
  GD_Main = BehaviourRef<corvina::GD_Main>(corvina::GD_Main::find(root));
  Global = BehaviourRef<corvina::Global>(corvina::Global::find(root));
  if (corvina::Global::android_ad_type != "own" && !corvina::Global::RV_own_all_come) return;
  webView = scene().platform().web_views().attach(node());
  // The page loads off screen; it comes forward when it reports that its ad has started.
  webView->set_frame({-8000, -8000, 800, 480});
  webView->load(corvina::GD_Main::RV_ad_show ? rewarded_page(root) : interstitial_page(root));
  webView->show({.fade = false, .slide = SlideEdge::none, .seconds = 0.4f});
  webView->on_message([this](const WebViewMessage& message) { on_page_message(message); });
}

void GD_AD::on_page_message(const WebViewMessage& message) {
  Platform& platform = scene().platform();
  platform.log("message.Path");
  const std::string& path = message.path;
  if (path == "ad_start") {
    platform.audio().set_master_volume(0);
    fill_screen();
  } else if (path == "skip") {
    if (GD_Main) GD_Main->ad_skip();
  } else if (path == "reward") {
    if (GD_Main) GD_Main->reward_complete();
  } else if (path == "home") {
    CloseWebView();
  }
}

void GD_AD::fill_screen() {
  if (!webView) return;
  const Vec2 screen = scene().platform().screen_size();
  webView->set_frame({0, 0, screen.x, screen.y});
}

void GD_AD::frame_step() {
  // An ad node already replaced by a newer one must not close the newer one.
  if (node().destroy_pending()) return;
  if (scene().input().key_down(Key::back)) {
    scene().platform().log("Back Button was clicked.");
    CloseWebView();
  }
}

void GD_AD::CloseWebView() {
  if (node().destroy_pending()) return;
  // The sound comes back as the player's sound switch has it, which may be off.
  if (Global)
    Global->player_settings().apply_sound(scene().platform());
  else
    scene().platform().audio().set_master_volume(1);
  webView.reset();
  if (GD_Main)
    GD_Main->CloseWebView();
  else
    scene().destroy(node());
}

void GD_AD::on_destroy() {
  webView.reset();
}

}  // namespace corvina
