#include "screens/Title.h"

#include "core/Custom_Script.h"
#include "core/global.h"
#include "core/mobile_ad_controller.h"
#include "interaction/Door_script.h"
#include "platform/node.h"
#include "platform/platform.h"
#include "platform/scene.h"

namespace corvina {

void Title::describe(TypeBuilder<Title>& type) {
  type.method("play_fun", &Title::play_fun);
  type.method("resume_fun", &Title::resume_fun);
  type.method("inst_fun", &Title::inst_fun);
  type.method("inst_back_fun", &Title::inst_back_fun);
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

void Title::inst_fun() {
  if (!Global) return;
  Node& canvas = canvas_of(*Global);
  set_active(canvas, "Title/inst", true);
  set_active(canvas, "Title/Play_Page", false);
}

void Title::inst_back_fun() {
  if (!Global) return;
  Node& canvas = canvas_of(*Global);
  set_active(canvas, "Title/inst", false);
  set_active(canvas, "Title/Play_Page", true);
}

}  // namespace corvina
