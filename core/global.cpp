#include "core/global.h"

#include <filesystem>
#include <string>

#include "core/Custom_Script.h"
#include "core/ad_services.h"
#include "core/mobile_ad_controller.h"
#include "core/screen_capture.h"
#include "core/sound/AudioManager.h"
#include "engine/log_text.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/tween/tweens.h"

namespace corvina {

void Global::describe(TypeBuilder<Global>& type) {
  type.field("walkthrough", &Global::walkthrough);
  type.field("youtube", &Global::youtube);
  type.field("android", &Global::android);
  type.field("instruction", &Global::instruction);
  type.field("Canvas", &Global::Canvas);
  type.field("zoom_container", &Global::zoom_container);
  type.field("EMP_Script", &Global::EMP_Script);
  type.field("iBox", &Global::iBox);
  type.field("Boxes", &Global::Boxes);
  type.field("Custom_Script", &Global::Custom_Script);
  type.field("inst_txt", &Global::inst_txt);
  type.field("tween_mc", &Global::tween_mc);
  type.field("MyScreenShot", &Global::MyScreenShot);
  type.method("mouse_enab_fun", &Global::mouse_enab_fun);
  type.method("shake_effect", &Global::shake_effect);
  type.method("bg_change_eff", &Global::bg_change_eff);
  type.method("gd_ads_calling", &Global::gd_ads_calling);
  // BEGIN inventory block: the inventory bar's fields and methods.
  describe_inventory(type);
  // END inventory block
}
CORVINA_DEFINE_BEHAVIOUR(Global)

void Global::reset_world_state() {
  ad_ready = false;
  current_zoom = 1;
  current_inner_num = 0;
  current_bg = 1;
  mouse_enabled = true;
  tween_val = 0;
  current_inner_box = NodeRef();
  inner_open = false;
  music = true;
  vfx_sound = true;
  zoom = false;
  Pause = false;
  left_bg_num = 0;
  right_bg_num = 0;
  game_name = std::string(kGameName);
  Score = 500;
  Canvas_scale = {0, 0};
  ibox_pos = {0, 0, 0};
  hit_arr = FlagArray();
  obj_arr = FlagArray();
  obj_eff_arr1 = FlagArray();
  seen_arr = FlagArray();
  code_arr = FlagArray();
  door_arr = FlagArray();
  inv_arr = InventoryList::fresh();
  resume = false;
  screen_fit = 0.01f;
  ibox_gap = 1.0f;
  i_box_move = true;
  ibox_moving = true;
  current_zoom_mc = NodeRef();
  ss_scale = 1.0f;
  website_name = std::string(kMakerWebHost);
  android_ad_type = "admob";
  RV_own_all_come = false;
  ad_json = false;
}

bool Global::condition_check(int val1, int val2) {
  int sum = 0;
  for (int i = val1; i < val1 + val2; ++i) sum += hit_arr[i] ? 1 : 0;
  return sum >= val2;
}

Global* Global::find(Node& any) {
  return any.root().behaviour<Global>();
}

MobileAdController& Global::emp_script() const {
  static NoMobileAds none;
  if (Node* n = EMP_Script.get())
    if (auto* ads = n->behaviour<MobileAdController>()) return *ads;
  return none;
}

ScreenCapture* Global::screen_capture() const {
  Node* n = MyScreenShot.get();
  return n ? n->behaviour<ScreenCapture>() : nullptr;
}

// ---- Lifecycle ----

void Global::wake() {
  emp_script().run_wake_steps();
}

void Global::on_enable() {
  if (scene().platform().kind() == PlatformKind::android) ad_services().subscribe_rewarded(*this);
}

void Global::on_disable() {
  if (scene().platform().kind() == PlatformKind::android) ad_services().unsubscribe_rewarded(*this);
}

void Global::start() {
  Platform& platform = scene().platform();
  const Vec2 screen = platform.screen_size();
  screen_fit = (screen.x / 800.0f) / (screen.y / 480.0f);
  if (platform.kind() == PlatformKind::android)
    node().set_local_scale({screen_fit * 0.01f, 0.01f, 0});
  Canvas_scale = node().local_scale().xy();
  Node* box = node().find_child("Box");
  if (box) ibox_pos = box->local_position();
  if (box) box->set_active(false);
  if (Node* inventory = node().find_child("inventory")) inventory->set_active(false);
  if (Node* t = inst_txt.get(); t && t->text()) t->text()->text = instruction;
  player_settings_.apply_sound(platform);

  RemoveInterruptedSaves();
  if (std::error_code ec; std::filesystem::exists(save_path(), ec) && LoadGame()) {
    resume = true;
    platform.log("load game");
  } else {
    platform.log("save file not exist");
    resume = false;
    SaveGame();
  }

  Node* canvas = Canvas ? Canvas.get() : &node();
  if (Node* title = canvas->find_child("Title")) title->set_active(true);

  if (platform.kind() == PlatformKind::web)
    check_website(0);
  else
    android_ad_deside();
}

void Global::frame_step() {
  const bool view_open = zoom || inner_open;
  if (Node* container = zoom_container.get()) {
    if (Node* close = container->find_child("zoom_close")) {
      // Whatever switched it meanwhile, the close button shows exactly while a view is open.
      if (view_open) close->set_local_scale({100, 100, 1});
      close->set_active(view_open);
    }
  }
  Platform& platform = scene().platform();
  if (platform.kind() == PlatformKind::android && ad_ready) {
    if (android_ad_type == "admob")
      emp_script().ita_ad_call();
    else
      emp_script().own_ita_call();
  }
  if (scene().input().key_down(Key::back)) emp_script().Quit_fun();
}

// ---- Sounds ----

void Global::Play_Sound(std::string_view snd_name) {
  if (auto* audio = scene().find_active<AudioManager>())
    audio->Play_Sound(snd_name);
  else
    scene().platform().log_warning("no AudioManager in the scene to play " + std::string(snd_name));
}

void Global::Stop_Sound(std::string_view snd_name) {
  if (auto* audio = scene().find_active<AudioManager>())
    audio->Stop_Sound(snd_name);
  else
    scene().platform().log_warning("no AudioManager in the scene to stop " + std::string(snd_name));
}

// ---- Effects ----

namespace {

void play_effect_at(const NodeRef& effect, Node& at) {
  Node* e = effect.get();
  if (!e) return;
  e->play_particles();
  e->set_world_position(at.world_position());
}

}  // namespace

void Global::open_eff_fun(Node& at) {
  if (Custom_Script) play_effect_at(Custom_Script->open_eff, at);
}

void Global::obj_col_eff_fun(Node& at) {
  if (Custom_Script) play_effect_at(Custom_Script->obj_col_eff, at);
}

void Global::shake_effect() {
  Node& screen = node();
  if (shake_.active()) {
    // A shake ends where it started; started from a shaken place, it would leave the screen
    // there for good.
    shake_.kill();
    screen.set_local_position(shake_home_);
  } else {
    shake_home_ = screen.local_position();
  }
  shake_ = tween::shake_position(screen, 0.5f, {0.1f, 0.1f, 0}, 10, 90, false, true);
  scene().platform().vibrate();
}

Vec3 Global::shake_offset() const {
  if (!shake_.active()) return {0, 0, 0};
  const Node& screen = node();
  const Vec3 moved = screen.local_position() - shake_home_;
  const Node* parent = screen.parent();
  return parent ? parent->world_transform().apply_linear(moved) : moved;
}

void Global::bg_change_eff() {
  Node* blur = node().find_child("blur_mc");
  if (blur) blur->set_active(true);
  if (Node* room = node().find_numbered("Bg", current_bg)) {
    const Vec3 s = room->local_scale();
    tween::sequence(scene())
        .append(tween::scale(*room, Vec3{s.x * 110 / 100, s.y * 110 / 100, s.z}, 0))
        .append(tween::scale(*room, s, 0.5f));
  }
  if (blur && blur->sprite()) {
    blur->sprite()->material.set_float("_Size", 3);
    tween::material_float(*blur, "_Size", 0, 0.7f);
  }
}

void Global::mouse_enab_fun() {
  if (Node* blur = node().find_child("blur_mc")) blur->set_active(false);
  mouse_enabled = true;
}

// ---- Rewarded videos ----

void Global::RewardedAdCompletedHandler(std::string_view, std::string_view) {
  scene().platform().log("Rewarded ad has completed. The user should be rewarded now.");
  scene().platform().open_url("https://" + youtube);
}

void Global::RewardedAdSkippedHandler(std::string_view, std::string_view) {
  ad_services().show_toast(*this, "Please Watch a ad complete to see walkthrough");
}

// ---- Advertising and the hosting page ----

void Global::vessa_call(std::string_view domain) {
  scene().platform().log("domain_name" + loggable(domain));
  website_name = std::string(domain);
}

void Global::check_website(int val) {
  ad_services().check_website(*this, val);
}

void Global::android_ad_deside() {
  ad_services().android_ad_deside(*this);
}

void Global::play_web_ad() {
  if (scene().platform().kind() == PlatformKind::web) ad_services().play_web_ad(*this);
}

void Global::gd_ads_calling() {
  scene().platform().log("gd...playing");
}

}  // namespace corvina
