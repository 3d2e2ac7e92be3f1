#pragma once
// The game's one contact with the mobile ads toolkit and the phone's native dialogs: the
// interstitial schedule with its on-screen countdown, the rewarded video that unlocks the
// walkthrough, the banner, the share sheet and the question before quitting. The controller
// reaches it through its `EMP_Script` field as a MobileAdController and drives the schedule
// from its frame loop on Android once the ad decision is made.
//
// Ads come from the mobile ad network ("admob", through the toolkit) or from the maker's own ad
// pages ("own", through GD_Main), as the world state's android_ad_type and RV_own_all_come say.
// Whatever shows an ad or a dialog acts only on Android.

#include <functional>
#include <string>
#include <string_view>

#include "core/mobile_ad_controller.h"
#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;
class GD_Main;

/// The app store's host in the game's share link (a setting).
inline constexpr std::string_view kStoreHost = "play.google.com";

class EMP_Script : public Behaviour, public MobileAdController {
  CORVINA_BEHAVIOUR(EMP_Script);

 public:
  /// Seconds between interstitials after the first.
  float Ita_Ad_Timer = 300;
  /// The node whose text shows the countdown before an interstitial.
  NodeRef clock_txt;

  /// The player asked for the walkthrough while no network video was loaded; told once when
  /// one is.
  static inline bool ad_loaded_msg = false;
  /// What the clock shows outside the last seconds of the countdown. Nothing changes it.
  static inline std::string ad_msg;
  /// Seconds left until the next interstitial.
  static inline float Ad_Timer = 0;
  /// The first interstitial of the run has been shown (network) or opened (own).
  static inline bool ita_fst_ad = false;
  /// Back to the values of a fresh process.
  static void reset_class_state();

  // MobileAdController.
  void run_wake_steps() override;
  void ita_ad_call() override;
  void own_ita_call() override;
  void Quit_fun() override;
  void ShowBannerAds() override;
  void ShowInterestialAds() override;
  void ShowRewardedAds() override;
  void Share_Game() override;

  /// The two forms of the walkthrough offer.
  void Show_Own_RewardedAds();
  void Show_Admob_RewardedAds();
  /// The player closed the matching alert with button `buttonIndex` (0 for the first).
  void Own_OnAlertCompleteHandler(int buttonIndex);
  void OnAlertCompleteHandler(int buttonIndex);
  void QuitOnAlertCompleteHandler(int buttonIndex);
  /// Asks the toolkit for a rewarded video. Nothing in the game calls it.
  void RV_Load();

  /// The store link Share_Game hands the share sheet.
  std::string store_link() const;

  void wake() override;

 private:
  bool on_android() const;
  void write_countdown();
  void set_clock(const std::string& text);
  /// Shows the walkthrough offer and attaches `handler` to its closing, when the toolkit made
  /// the alert.
  void offer_walkthrough(void (EMP_Script::*handler)(int));
  /// This behaviour while it and its node exist, for handlers that may outlive it.
  std::function<EMP_Script*()> weak_self();

  static inline BehaviourRef<corvina::GD_Main> GD_Main;
  static inline BehaviourRef<corvina::Global> Global;
};

}  // namespace corvina
