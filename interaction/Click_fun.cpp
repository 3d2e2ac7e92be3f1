#include "interaction/Click_fun.h"

#include <string>

#include "core/global.h"
#include "core/mobile_ad_controller.h"
#include "core/web_page.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/tween/tweens.h"
#include "interaction/close_up.h"
#include "interaction/scene_lookup.h"

namespace corvina {

void Click_fun::describe(TypeBuilder<Click_fun>& type) {
  type.method("clk_enab_fun", &Click_fun::clk_enab_fun);
}
CORVINA_DEFINE_BEHAVIOUR(Click_fun)

void Click_fun::reset_class_state() {
  clk_enable = 0;
  temp_scale = {0, 0, 0};
  Global = BehaviourRef<corvina::Global>();
}

void Click_fun::wake() {
  Global = BehaviourRef<corvina::Global>(corvina::Global::find(node()));
}

namespace {

bool sound_on(Scene& scene, corvina::Global* global) {
  return !global || global->player_settings().sound_on(scene.platform());
}

void show_switch_on(Node& button, bool on) {
  if (Node* off = button.find_child("off")) off->set_active(!on);
}

void show_switch_below(Node& node, bool on) {
  if (node.name() == "sound" && node.behaviour<Click_fun>()) show_switch_on(node, on);
  for (const auto& child : node.children()) show_switch_below(*child, on);
}

}  // namespace

void Click_fun::on_enable() {
  if (node().name() == "sound") show_switch_on(node(), sound_on(scene(), Global.get()));
}

void Click_fun::show_sound_switch(Scene& scene) {
  show_switch_below(scene.root(), sound_on(scene, corvina::Global::find(scene.root())));
}

Behaviour* Click_fun::parent_lock() const {
  // Looked up by class name, as room changes do, so the buttons need nothing of the puzzles.
  const Node* parent = node().parent();
  if (!parent) return nullptr;
  for (const auto& b : parent->behaviours())
    if (b->type().name == "NumberLock") return b.get();
  return nullptr;
}

void Click_fun::on_pointer_down() {
  if (clk_enable != 0 || !Global::mouse_enabled) return;
  temp_scale = node().local_scale();
  clk_enable = 1;
  if (!parent_lock()) {
    const Vec3 s = node().local_scale();
    tween::scale(node(), Vec3{s.x * 90 / 100, s.y * 90 / 100, s.z}, 0.1f);
  }
}

void Click_fun::on_pointer_up() {
  if (clk_enable != 1 || !Global::mouse_enabled || !Global) return;
  Global::mouse_enabled = false;
  if (!parent_lock()) tween::scale(node(), temp_scale, 0.1f);
  run_action();
  Global->invoke("mouse_enab_fun", 0.2f);
  invoke("clk_enab_fun", 0.2f);
  Global->SaveGame();
}

void Click_fun::press_and_release() {
  on_pointer_down();
  on_pointer_up();
}

void Click_fun::clk_enab_fun() {
  clk_enable = 0;
}

void Click_fun::run_action() {
  const std::string& name = node().name();
  if (name == "ipanel_down") {
    Global->Play_Sound("Clk_snd");
    Global->down_arw_fun();
  } else if (name == "ipanel_up") {
    Global->Play_Sound("Clk_snd");
    Global->up_arw_fun();
  } else if (Behaviour* lock = parent_lock()) {
    if (auto* keys = dynamic_cast<NumberLockKeys*>(lock))
      keys->click_fun(node());
    else
      scene().platform().log_warning("Click_fun: the NumberLock on '" + lock->node().path() +
                                     "' takes no key presses");
  } else if (name == "zoom_close") {
    Global->Play_Sound("Clk_snd");
    close_view();
  } else if (name == "share") {
    Global->Play_Sound("Clk_snd");
    Global->emp_script().Share_Game();
  } else if (name == "Web_logo") {
    open_address(kMakerWebSite);
  } else if (name == "Android_link") {
    open_address(Global->android);
  } else if (name == "Walkthrough") {
    offer_walkthrough();
  } else if (name == "sound") {
    switch_sound();
  }
}

void Click_fun::close_view() {
  // The view on top closes: an inner view, over a close-up or over the room, else the close-up.
  if (!Global::inner_open) {
    close_close_up(*Global);
    return;
  }
  Node* container = Global->zoom_container.get();
  if (Global::zoom) {
    // The close-up the inner view was opened over shows again, as the player left it.
    if (Node* view = container ? container->find_numbered("zoom", Global::current_zoom) : nullptr)
      view->set_active(true);
  } else {
    if (Node* room = canvas_of(*Global).find_numbered("Bg", Global::current_bg))
      room->set_active(true);
    set_active_at(container, "bg", false);
    set_active_at(container, "zoom_close", false);
  }
  if (Node* item = Global::current_inner_box.get()) item->set_active(true);
  if (Node* inner =
          container ? container->find_numbered("inner", Global::current_inner_num) : nullptr)
    inner->set_active(false);
  Global::inner_open = false;
  set_active_at(container, "ibg", false);
}

void Click_fun::open_address(std::string_view address) {
  Platform& platform = scene().platform();
  if (platform.kind() == PlatformKind::web)
    web_page::open_new_tab(platform, address);
  else
    platform.open_url(address);
}

void Click_fun::offer_walkthrough() {
  Platform& platform = scene().platform();
  switch (platform.kind()) {
    case PlatformKind::web:
      // On the maker's own site the video comes without a web ad first.
      if (Global::website_name != kMakerWebHost) {
        platform.log("w_ad_calling");
        Global->play_web_ad();
      } else {
        platform.log("bxm_www");
      }
      web_page::open_new_tab(platform, Global->walkthrough);
      break;
    case PlatformKind::android:
      Global->emp_script().ShowRewardedAds();
      break;
    case PlatformKind::desktop:
      break;
  }
}

void Click_fun::switch_sound() {
  PlayerSettings& settings = Global->player_settings();
  settings.set_sound_on(scene().platform(), !settings.sound_on(scene().platform()));
  show_sound_switch(scene());
}

}  // namespace corvina
