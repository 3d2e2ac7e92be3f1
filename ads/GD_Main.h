#pragma once
// The coordinator of the maker's own ad pages. Each own ad gets a fresh ad node, a copy of the
// template "gd_mc" (a child of the scene's root) named "gd_ad_mc", whose GD_AD opens the page in
// a web view; a new request first removes the ad node on show, so at most one exists. The mobile
// ad presentation (EMP_Script) calls Ita_Call when an own interstitial is due and RV_call when
// the player accepts the own walkthrough offer; GD_AD reports the page's messages back here.
//
// The game's scene keeps it on the "ads" node (assets/scene/ads_nodes.json); it works from the
// scene's root wherever it sits, and the other behaviours find it anywhere in the tree.

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;

/// The two page addresses on the maker's web host, below this path.
inline constexpr std::string_view kOwnAdPagesPath =
    "/games/Vessa3D/Android_Ad_Controller/Android_Ad_Controller_v1/";

class GD_Main : public Behaviour {
  CORVINA_BEHAVIOUR(GD_Main);

 public:
  /// The ad node made next shows the rewarded page (true) or the interstitial page (false).
  static inline bool RV_ad_show = false;
  /// The template, the root's child "gd_mc"; found when the coordinator wakes.
  static inline NodeRef game_mc;
  /// The ad node on show, or none.
  static inline NodeRef temp_game_mc;
  /// Back to the state of a fresh process.
  static void reset_class_state();

  /// Shows the own interstitial page, or the own rewarded page, in a new ad node.
  void Ita_Call();
  void RV_call();
  /// The page reports the rewarded ad closed early: a toast, nothing else.
  void ad_skip();
  /// The page reports the rewarded ad watched to its end: the walkthrough video opens.
  void reward_complete();
  /// Removes the ad node and forgets it.
  void CloseWebView();
  /// Puts the ad on show over the whole screen. Nothing in the game calls them.
  void ad_starting();
  void web_smallscreen();

  /// The coordinator in the node's tree (on the root or below it), or null.
  static GD_Main* find(Node& any);

  void wake() override;

 private:
  void open_ad_node();
  void whole_screen();

  static inline BehaviourRef<corvina::Global> Global;
};

}  // namespace corvina
