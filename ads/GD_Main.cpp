#include "ads/GD_Main.h"

#include <string>

#include "ads/GD_AD.h"
#include "core/global.h"
#include "engine/ads_toolkit/ads_toolkit.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace corvina {

namespace {

constexpr std::string_view kAdNodeName = "gd_ad_mc";

// Every ad node under the root that is not already on its way out. Normally one; a request
// made in the same frame as the previous one finds the earlier copy still in the tree.
void destroy_ad_nodes(Node& root) {
  for (const auto& child : root.children())
    if (child->name() == kAdNodeName && !child->destroy_pending()) root.scene().destroy(*child);
}

GD_Main* find_below(Node& n) {
  if (auto* g = n.behaviour<GD_Main>()) return g;
  for (const auto& child : n.children())
    if (GD_Main* g = find_below(*child)) return g;
  return nullptr;
}

}  // namespace

void GD_Main::describe(TypeBuilder<GD_Main>& type) {
  type.method("Ita_Call", &GD_Main::Ita_Call);
  type.method("RV_call", &GD_Main::RV_call);
  type.method("ad_skip", &GD_Main::ad_skip);
  type.method("reward_complete", &GD_Main::reward_complete);
  type.method("CloseWebView", &GD_Main::CloseWebView);
  type.method("ad_starting", &GD_Main::ad_starting);
  type.method("web_smallscreen", &GD_Main::web_smallscreen);
}
CORVINA_DEFINE_BEHAVIOUR(GD_Main)

void GD_Main::reset_class_state() {
  RV_ad_show = false;
  game_mc = NodeRef();
  temp_game_mc = NodeRef();
  Global = BehaviourRef<corvina::Global>();
}

GD_Main* GD_Main::find(Node& any) {
  return find_below(any.root());
}

void GD_Main::wake() {
  Node& root = node().root();
  Global = BehaviourRef<corvina::Global>(corvina::Global::find(root));
  Node* t = root.find_child("gd_mc");
  game_mc = t ? t->ref() : NodeRef();
  if (!t) scene().platform().log("GD_Main: the scene's root has no child 'gd_mc' to copy ads from");
}

void GD_Main::Ita_Call() {
  RV_ad_show = false;
  open_ad_node();
}

void GD_Main::RV_call() {
  RV_ad_show = true;
  open_ad_node();
}

void GD_Main::open_ad_node() {
  Node& root = node().root();
  destroy_ad_nodes(root);
  Node* t = game_mc.get();
  if (!t) {
    temp_game_mc = NodeRef();
    scene().platform().log("GD_Main: no ad node template 'gd_mc'; the own ad is not shown");
    return;
  }
  Node& copy = scene().instantiate(*t, root);
  temp_game_mc = copy.ref();
  copy.set_local_position({0, 0, 0});
  copy.set_active(true);
  copy.set_local_scale({1, 1, 1});
  copy.set_name(std::string(kAdNodeName));
}

void GD_Main::ad_skip() {
  scene().platform().ads_toolkit().show_toast("Please Watch a ad complete to see walkthrough");
}

void GD_Main::reward_complete() {
  const std::string youtube = Global ? Global->youtube : std::string();
  scene().platform().open_url("https://" + youtube);
}

void GD_Main::CloseWebView() {
  destroy_ad_nodes(node().root());
  temp_game_mc = NodeRef();
}

void GD_Main::whole_screen() {
  Node* ad = temp_game_mc.get();
  if (!ad) return;
  if (auto* page = ad->behaviour<GD_AD>()) page->fill_screen();
}

void GD_Main::ad_starting() {
  whole_screen();
}

void GD_Main::web_smallscreen() {
  whole_screen();
}

}  // namespace corvina
