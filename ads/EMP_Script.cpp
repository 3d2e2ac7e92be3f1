#include "ads/EMP_Script.h"

#include <cmath>

#include "ads/GD_Main.h"
#include "core/global.h"
#include "engine/ads_toolkit/ads_toolkit.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace corvina {

void EMP_Script::describe(TypeBuilder<EMP_Script>& type) {
  type.field("Ita_Ad_Timer", &EMP_Script::Ita_Ad_Timer);
  type.field("clock_txt", &EMP_Script::clock_txt);
  type.method("ShowBannerAds", &EMP_Script::ShowBannerAds);
  type.method("ShowInterestialAds", &EMP_Script::ShowInterestialAds);
  type.method("ShowRewardedAds", &EMP_Script::ShowRewardedAds);
  type.method("Share_Game", &EMP_Script::Share_Game);
  type.method("Quit_fun", &EMP_Script::Quit_fun);
  type.method("RV_Load", &EMP_Script::RV_Load);
}
CORVINA_DEFINE_BEHAVIOUR(EMP_Script)

void EMP_Script::reset_class_state() {
  ad_loaded_msg = false;
  ad_msg.clear();
  Ad_Timer = 0;
  ita_fst_ad = false;
  GD_Main = BehaviourRef<corvina::GD_Main>();
  Global = BehaviourRef<corvina::Global>();
}

bool EMP_Script::on_android() const {
  return scene().platform().kind() == PlatformKind::android;
}

// ---- Wake ----

void EMP_Script::wake() {
  run_wake_steps();
}

void EMP_Script::run_wake_steps() {
  Node& root = node().root();
  Global = BehaviourRef<corvina::Global>(corvina::Global::find(root));
  GD_Main = BehaviourRef<corvina::GD_Main>(corvina::GD_Main::find(root));
  Ad_Timer = Ita_Ad_Timer;
  AdsToolkit& toolkit = scene().platform().ads_toolkit();
  if (!toolkit.initialised()) toolkit.initialise();
}

// ---- Interstitial schedules ----

void EMP_Script::set_clock(const std::string& text) {
  if (Node* n = clock_txt.get(); n && n->text()) n->text()->text = text;
}

void EMP_Script::write_countdown() {
  if (Ad_Timer < 6)
    set_clock("Ad Calling..." + std::to_string(std::lround(Ad_Timer)));
  else
    set_clock(ad_msg);
}

void EMP_Script::ita_ad_call() {
  AdsToolkit& toolkit = scene().platform().ads_toolkit();
  if (!ita_fst_ad) {
    // No countdown before the first interstitial: it shows as soon as one is loaded.
    if (toolkit.interstitial_loaded()) {
      ita_fst_ad = true;
      toolkit.show_interstitial();
    }
  } else {
    Ad_Timer -= scene().delta_time();
    if (toolkit.interstitial_loaded()) {
      if (Ad_Timer < 1) {
        Ad_Timer = Ita_Ad_Timer;
        toolkit.show_interstitial();
      } else {
        write_countdown();
      }
    } else {
      if (Ad_Timer < 1) Ad_Timer = 10;
      set_clock(ad_msg);
    }
  }
  if (toolkit.rewarded_loaded() && ad_loaded_msg) {
    ad_loaded_msg = false;
    toolkit.show_alert("Walkthrough Video", "Walkthrough Video is available now", "Got it");
  }
}

void EMP_Script::own_ita_call() {
  if (!ita_fst_ad) {
    ita_fst_ad = true;
    if (GD_Main) GD_Main->Ita_Call();
    return;
  }
  Ad_Timer -= scene().delta_time();
  if (Ad_Timer < 1) {
    Ad_Timer = Ita_Ad_Timer;
    if (GD_Main) GD_Main->Ita_Call();
  } else {
    write_countdown();
  }
}

void EMP_Script::ShowInterestialAds() {
  AdsToolkit& toolkit = scene().platform().ads_toolkit();
  if (toolkit.interstitial_loaded() && on_android()) toolkit.show_interstitial();
}

void EMP_Script::ShowBannerAds() {
  if (!on_android()) return;
  scene().platform().ads_toolkit().show_banner(BannerPosition::top_left, BannerSize::standard);
}

// ---- Walkthrough offer ----

std::function<EMP_Script*()> EMP_Script::weak_self() {
  // An alert may outlive this behaviour. A scene torn down as a whole destroys its behaviours
  // without telling their references, but its nodes do tell.
  const NodeRef at = node().ref();
  const BehaviourRef<EMP_Script> self(this);
  return [at, self]() -> EMP_Script* { return at ? self.get() : nullptr; };
}

void EMP_Script::ShowRewardedAds() {
  if (corvina::Global::android_ad_type != "admob" || corvina::Global::RV_own_all_come)
    Show_Own_RewardedAds();
  else
    Show_Admob_RewardedAds();
}

void EMP_Script::offer_walkthrough(void (EMP_Script::*handler)(int)) {
  AlertDialog* alert = scene().platform().ads_toolkit().show_alert(
      "Watch Walkthrough", "Watch a ad complete to see walkthrough", "WATCH", "Cancel");
  if (!alert) return;
  alert->on_closed([self = weak_self(), handler](int index) {
    if (EMP_Script* s = self()) (s->*handler)(index);
  });
}

void EMP_Script::Show_Own_RewardedAds() {
  if (!on_android()) return;
  offer_walkthrough(&EMP_Script::Own_OnAlertCompleteHandler);
}

void EMP_Script::Own_OnAlertCompleteHandler(int buttonIndex) {
  if (buttonIndex == 0 && GD_Main) GD_Main->RV_call();
}

void EMP_Script::Show_Admob_RewardedAds() {
  if (!on_android()) return;
  AdsToolkit& toolkit = scene().platform().ads_toolkit();
  if (!toolkit.rewarded_loaded()) {
    ad_loaded_msg = true;
    toolkit.show_toast("Walkthrough video not available now...please wait");
    return;
  }
  offer_walkthrough(&EMP_Script::OnAlertCompleteHandler);
}

void EMP_Script::OnAlertCompleteHandler(int buttonIndex) {
  AdsToolkit& toolkit = scene().platform().ads_toolkit();
  if (buttonIndex == 0 && toolkit.rewarded_loaded()) toolkit.show_rewarded();
}

void EMP_Script::RV_Load() {
  scene().platform().ads_toolkit().load_rewarded();
}

// ---- Share and quit ----

std::string EMP_Script::store_link() const {
  return "https://" + std::string(kStoreHost) +
         "/store/apps/details?id=" + scene().platform().app_identifier();
}

void EMP_Script::Share_Game() {
  scene().platform().ads_toolkit().share_link(store_link(), "");
}

void EMP_Script::Quit_fun() {
  if (!on_android()) return;
  AlertDialog* alert = scene().platform().ads_toolkit().show_alert(
      "Exit Game", "Do you really want to exit?", "Yes", "No");
  if (!alert) return;
  alert->on_closed([self = weak_self()](int index) {
    if (EMP_Script* s = self()) s->QuitOnAlertCompleteHandler(index);
  });
}

void EMP_Script::QuitOnAlertCompleteHandler(int buttonIndex) {
  if (buttonIndex == 0) scene().platform().quit();
}

}  // namespace corvina
