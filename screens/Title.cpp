#include "screens/Title.h"

#include "core/Custom_Script.h"
#include "core/global.h"
#include "core/mobile_ad_controller.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "interaction/Door_script.h"

namespace corvina {

void Title::describe(TypeBuilder<Title>& type) {
  type.method("play_fun", &Title::play_fun);
  type.method("resume_fun", &Title::resume_fun);
  type.method("inst_fun", &Title::inst_fun);
  type.method("inst_back_fun", &Title::inst_back_fun);
  type.method("quit_fun", &Title::quit_fun);
  type.method("ask_quit_fun", &Title::ask_quit_fun);
  type.method("stay_fun", &Title::stay_fun);
  type.field("controls_desktop", &Title::controls_desktop);
  type.field("controls_web", &Title::controls_web);
  type.field("controls_android", &Title::controls_android);
}
CORVINA_DEFINE_BEHAVIOUR(Title)

namespace {

Node& canvas_of(corvina::Global& global) {
  return global.Canvas ? *global.Canvas.get() : global.node();
}

void set_active(Node& canvas, const char* path, bool active) {
  if (Node* n = canvas.find(path)) n->set_active(active);
}

}  // namespace

void Title::start() {
  Global = Global::find(node());
  if (!Global) return;
  Node& canvas = canvas_of(*Global);
  set_active(canvas, "Title/Play_Page/Resume", Global::resume);
  Platform& platform = scene().platform();
  // A web page or a phone app is left the platform's own way.
  set_active(canvas, "Title/Play_Page/Quit", platform.kind() == PlatformKind::desktop);
  set_active(canvas, "Title/quit_ask", false);
  Global::Score = platform.random_int(5000, 15000);
  if (const Custom_Script* cs = Global->Custom_Script.get(); cs && !cs->cursor_arr.empty())
    platform.set_cursor(cs->cursor_arr[0], cs->hotSpot, cs->cursorMode);
}

void Title::enter_game() {
  Node& canvas = canvas_of(*Global);
  set_active(canvas, "Title", false);
  set_active(canvas, "Bg1", true);
  set_active(canvas, "inventory", true);
  set_active(canvas, "inventory/Boxes", true);
  Door_script::show_opened_doors(canvas);
  Global->Play_Sound("Bg_snd");
}

namespace {

void request_ads(corvina::Global& global) {
  switch (global.scene().platform().kind()) {
    case PlatformKind::web:
      global.play_web_ad();
      break;
    case PlatformKind::android:
      global.emp_script().ShowBannerAds();
      break;
    case PlatformKind::desktop:
      break;
  }
}

}  // namespace

void Title::play_fun() {
  if (!Global) return;
  request_ads(*Global);
  Global->ResetData();
  enter_game();
}

void Title::resume_fun() {
  if (!Global) return;
  request_ads(*Global);
  enter_game();
}

std::string Title::instructions_text() const {
  if (!Global) return {};
  const std::string* controls = &controls_desktop;
  switch (scene().platform().kind()) {
    case PlatformKind::web:
      controls = &controls_web;
      break;
    case PlatformKind::android:
      controls = &controls_android;
      break;
    case PlatformKind::desktop:
      break;
  }
  if (controls->empty()) return Global->instruction;
  if (Global->instruction.empty()) return *controls;
  return Global->instruction + "\n\n" + *controls;
}

bool Title::showing(const char* path) const {
  Node* n = Global ? canvas_of(*Global).find(path) : nullptr;
  return n && n->active_in_hierarchy();
}

void Title::inst_fun() {
  if (!Global) return;
  Node& canvas = canvas_of(*Global);
  if (Node* t = Global->inst_txt.get(); t && t->text()) t->text()->text = instructions_text();
  set_active(canvas, "Title/inst", true);
  set_active(canvas, "Title/Play_Page", false);
}

void Title::inst_back_fun() {
  if (!Global) return;
  Node& canvas = canvas_of(*Global);
  set_active(canvas, "Title/inst", false);
  set_active(canvas, "Title/Play_Page", true);
}

void Title::quit_fun() {
  if (!Global) return;
  // The title changes nothing that needs saving: the save on disk is what Resume offers.
  scene().platform().log("title: quit");
  scene().platform().quit();
}

void Title::ask_quit_fun() {
  if (!Global || scene().platform().kind() != PlatformKind::desktop) return;
  Node& canvas = canvas_of(*Global);
  set_active(canvas, "Title/quit_ask", true);
  set_active(canvas, "Title/Play_Page", false);
}

void Title::stay_fun() {
  if (!Global) return;
  Node& canvas = canvas_of(*Global);
  set_active(canvas, "Title/quit_ask", false);
  set_active(canvas, "Title/Play_Page", true);
}

void Title::back_key_fun() {
  if (showing("Title/inst"))
    inst_back_fun();
  else if (showing("Title/quit_ask"))
    stay_fun();
  else if (showing("Title/Play_Page"))
    ask_quit_fun();
}

void Title::confirm_key_fun() {
  if (showing("Title/quit_ask")) quit_fun();
}

}  // namespace corvina
