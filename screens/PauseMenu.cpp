#include "screens/PauseMenu.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/global.h"
#include "core/sound/AudioManager.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/text_concat.h"
#include "interaction/Click_fun.h"
#include "screens/HintTable.h"
#include "screens/Notebook.h"
#include "screens/Title.h"

namespace corvina {

void PauseMenu::describe(TypeBuilder<PauseMenu>& type) {
  type.field("hints", &PauseMenu::hints);
  type.field("volume_step", &PauseMenu::volume_step);
  type.method("open_fun", &PauseMenu::open_fun);
  type.method("resume_fun", &PauseMenu::resume_fun);
  type.method("sound_fun", &PauseMenu::sound_fun);
  type.method("music_down_fun", &PauseMenu::music_down_fun);
  type.method("music_up_fun", &PauseMenu::music_up_fun);
  type.method("effects_down_fun", &PauseMenu::effects_down_fun);
  type.method("effects_up_fun", &PauseMenu::effects_up_fun);
  type.method("fullscreen_fun", &PauseMenu::fullscreen_fun);
  type.method("hint_fun", &PauseMenu::hint_fun);
  type.method("title_fun", &PauseMenu::title_fun);
  type.method("quit_fun", &PauseMenu::quit_fun);
  type.method("play_again_fun", &PauseMenu::play_again_fun);
}
CORVINA_DEFINE_BEHAVIOUR(PauseMenu)

namespace {

// The menu's buttons in the order the arrow keys walk them.
constexpr const char* kFocusOrder[] = {"Resume",       "Sound",      "music_down", "music_up",
                                       "effects_down", "effects_up", "Fullscreen", "Hint",
                                       "Title",        "Quit"};
constexpr size_t kFocusCount = sizeof kFocusOrder / sizeof kFocusOrder[0];

std::string percent(float v) {
  return concat(std::to_string(static_cast<int>(std::lround(v * 100))), "%");
}

bool shows(Node& canvas, const char* path) {
  Node* n = canvas.find(path);
  return n && n->active_in_hierarchy();
}

Node& canvas_node(Global& global) {
  return global.Canvas ? *global.Canvas.get() : global.node();
}

}  // namespace

bool PauseMenu::active_here() const {
  if (!global_) return false;
  const PlatformKind kind = scene().platform().kind();
  return kind == PlatformKind::desktop || kind == PlatformKind::web;
}

bool PauseMenu::can_quit() const {
  // A page is closed by its tab, never by the game.
  return scene().platform().kind() != PlatformKind::web;
}

Node* PauseMenu::menu() const {
  return node().find_child("menu");
}

bool PauseMenu::menu_open() const {
  Node* m = menu();
  return m && m->active_self();
}

void PauseMenu::start() {
  global_ = Global::find(node());
  Node& canvas = global_ ? canvas_node(*global_) : node().root();
  if (!active_here()) {
    // The phone keeps its own back-key rules and its own end screen's buttons.
    if (Node* buttons = canvas.find("GameComplete/desktop_buttons")) buttons->set_active(false);
    node().set_active(false);
    return;
  }
  if (!can_quit()) {
    if (Node* quit = canvas.find("GameComplete/desktop_buttons/Quit")) quit->set_active(false);
    drop_button("Quit");
  }
  if (!scene().platform().can_fullscreen()) drop_button("Fullscreen");
  apply_settings();
  if (Node* m = menu()) m->set_active(false);
}

void PauseMenu::drop_button(const char* name) {
  // The buttons of its column below it move up into its place, so the column keeps no gap.
  Node* m = menu();
  Node* gone = m ? m->find_child(name) : nullptr;
  if (!gone || !gone->active_self()) return;
  gone->set_active(false);
  const Vec3 at = gone->local_position();
  std::vector<Node*> below;
  for (const auto& child : m->children()) {
    Node* n = child.get();
    if (n->active_self() && n->button() && n->local_position().x == at.x &&
        n->local_position().y < at.y)
      below.push_back(n);
  }
  std::sort(below.begin(), below.end(),
            [](Node* a, Node* b) { return a->local_position().y > b->local_position().y; });
  Vec3 free = at;
  for (Node* n : below) {
    const Vec3 was = n->local_position();
    n->set_local_position({was.x, free.y, was.z});
    free.y = was.y;
  }
}

void PauseMenu::apply_settings() {
  apply_sound();
  apply_fullscreen();
}

const Settings& PauseMenu::settings() {
  static const Settings kDefaults;
  return global_ ? global_->player_settings().get(scene().platform()) : kDefaults;
}

void PauseMenu::apply_sound() {
  if (auto* audio = scene().find_active<AudioManager>())
    audio->set_levels(settings().music_volume, settings().effects_volume);
  if (global_) global_->player_settings().apply_sound(scene().platform());
  refresh_labels();
}

void PauseMenu::apply_fullscreen() {
  Platform& platform = scene().platform();
  platform.set_fullscreen(settings().fullscreen);
  seen_fullscreen_ = platform.fullscreen();
  refresh_labels();
}

void PauseMenu::keep_settings(const Settings& changed) {
  if (global_) global_->player_settings().change(scene().platform(), changed);
}

void PauseMenu::set_label(const char* child, const std::string& text) {
  Node* m = menu();
  Node* n = m ? m->find(child) : nullptr;
  if (n && n->text()) n->text()->text = text;
}

void PauseMenu::refresh_labels() {
  const Settings& s = settings();
  set_label("Sound", s.sound_on ? "Sound: on" : "Sound: off");
  set_label("Music", concat("Music ", percent(s.music_volume)));
  set_label("Effects", concat("Effects ", percent(s.effects_volume)));
  set_label("Fullscreen", s.fullscreen ? "Fullscreen: on" : "Fullscreen: off");
}

void PauseMenu::show_menu(bool open) {
  // The speaker button may have switched the sound since the labels were last set.
  if (open) refresh_labels();
  if (Node* m = menu()) m->set_active(open);
  if (Node* button = node().find_child("pause_button")) button->set_active(!open);
  if (!open) set_label("hint_text", "");
  Global::Pause = open;
  scene().platform().log(open ? "pause menu: open" : "pause menu: closed");
}

void PauseMenu::close_open_view() {
  Node* container = global_->zoom_container.get();
  Node* close = container ? container->find_child("zoom_close") : nullptr;
  if (!close || !close->active_in_hierarchy()) return;
  if (auto* button = close->behaviour<Click_fun>()) button->press_and_release();
}

void PauseMenu::frame_step() {
  if (!active_here()) return;
  Node& canvas = canvas_node(*global_);
  const bool on_title = shows(canvas, "Title");
  const bool ended = shows(canvas, "GameComplete");
  if (Node* button = node().find_child("pause_button"))
    button->set_active(!on_title && !menu_open());

  // F11 switches fullscreen behind the menu's back; the choice is kept all the same. Only a
  // change counts: a window that cannot go fullscreen, or is slow to say it did, must not
  // overwrite what the player chose.
  const bool fullscreen_now = scene().platform().fullscreen();
  if (fullscreen_now != seen_fullscreen_) {
    seen_fullscreen_ = fullscreen_now;
    if (fullscreen_now != settings().fullscreen) {
      Settings s = settings();
      s.fullscreen = fullscreen_now;
      keep_settings(s);
      refresh_labels();
    }
  }

  Input& input = scene().input();
  if (menu_open()) {
    if (input.key_down(Key::up)) move_focus(-1);
    if (input.key_down(Key::down)) move_focus(1);
  }
  if (input.key_down(Key::confirm) && menu_open()) {
    Node* m = menu();
    Node* button = m ? m->find_child(kFocusOrder[focus_]) : nullptr;
    if (button && button->button()) button->button()->click();
  } else if (input.key_down(Key::back)) {
    Notebook* notebook = scene().find_active<Notebook>();
    if (menu_open())
      resume_fun();
    else if (on_title)
      back_on_title(canvas);
    else if (notebook && notebook->page_open())
      notebook->close_fun();
    else if (Global::zoom || Global::inner_open)
      close_open_view();
    else
      open_fun();
  } else if (input.key_down(Key::confirm) && ended && !menu_open()) {
    play_again_fun();
  } else if (input.key_down(Key::confirm) && on_title) {
    if (Node* title = canvas.find("Title"))
      if (auto* screen = title->behaviour<Title>()) screen->confirm_key_fun();
  }
}

void PauseMenu::back_on_title(Node& canvas) {
  // The title is not a game to pause; its own keys leave its pages or ask to quit.
  if (Node* title = canvas.find("Title"))
    if (auto* screen = title->behaviour<Title>()) screen->back_key_fun();
}

void PauseMenu::open_fun() {
  if (!active_here() || menu_open()) return;
  focus_ = 0;
  show_menu(true);
  show_focus();
}

std::string PauseMenu::focused() const {
  return menu_open() ? kFocusOrder[focus_] : "";
}

void PauseMenu::move_focus(int by) {
  // Buttons the platform has switched off (Quit on the web) are stepped over.
  const size_t step = by > 0 ? 1 : kFocusCount - 1;
  Node* m = menu();
  for (size_t tried = 0; tried < kFocusCount; ++tried) {
    focus_ = (focus_ + step) % kFocusCount;
    Node* button = m ? m->find_child(kFocusOrder[focus_]) : nullptr;
    if (button && button->active_self()) break;
  }
  show_focus();
}

void PauseMenu::show_focus() {
  // "menu/focus" is a frame drawn between the panel and the buttons, fitted round the focused one.
  Node* m = menu();
  Node* frame = m ? m->find_child("focus") : nullptr;
  Node* button = m ? m->find_child(kFocusOrder[focus_]) : nullptr;
  if (!frame || !button || !button->button() || !frame->sprite()) return;
  frame->set_local_position(button->local_position());
  const Vec2 size = button->button()->size;
  frame->sprite()->size = {size.x + 8, size.y + 8};
}

void PauseMenu::resume_fun() {
  if (!menu_open()) return;
  show_menu(false);
}

void PauseMenu::sound_fun() {
  if (!global_) return;
  global_->player_settings().set_sound_on(scene().platform(), !settings().sound_on);
  // The hall's speaker shows the same switch, and may be in sight under the menu.
  Click_fun::show_sound_switch(scene());
  refresh_labels();
}

void PauseMenu::step_volume(float Settings::*volume, float by) {
  // Steps land on multiples of the step, so a volume read from the file joins the scale.
  const float step = volume_step > 0 ? volume_step : 0.25f;
  Settings s = settings();
  s.*volume = std::clamp(std::round(s.*volume / step + by) * step, 0.0f, 1.0f);
  keep_settings(s);
  apply_sound();
}

void PauseMenu::music_down_fun() {
  step_volume(&Settings::music_volume, -1);
}
void PauseMenu::music_up_fun() {
  step_volume(&Settings::music_volume, 1);
}
void PauseMenu::effects_down_fun() {
  step_volume(&Settings::effects_volume, -1);
  if (global_) global_->Play_Sound("Clk_snd");
}
void PauseMenu::effects_up_fun() {
  step_volume(&Settings::effects_volume, 1);
  if (global_) global_->Play_Sound("Clk_snd");
}

void PauseMenu::fullscreen_fun() {
  Settings s = settings();
  s.fullscreen = !s.fullscreen;
  keep_settings(s);
  apply_fullscreen();
}

void PauseMenu::hint_fun() {
  const HintStep* step = hints ? hints->due_step() : nullptr;
  if (!step) {
    hint_grade_ = 0;
    hint_step_.clear();
    set_label("hint_text", hints ? "Nothing is left to find here." : "No hints in this game.");
    return;
  }
  if (step->name != hint_step_) {
    hint_step_ = step->name;
    hint_grade_ = 0;
  }
  hint_grade_ = std::min(hint_grade_ + 1, 3);
  const std::string& text =
      hint_grade_ == 1 ? step->nudge : (hint_grade_ == 2 ? step->pointer : step->full);
  set_label("hint_text", text);
  scene().platform().log(concat("hint: ", step->name, " grade ", std::to_string(hint_grade_)));
}

void PauseMenu::save_unless_ended() {
  // Every step saves itself; this catches one whose save was still to come. After the end the
  // save is gone on purpose and must stay gone.
  if (global_ && !shows(canvas_node(*global_), "GameComplete")) global_->SaveGame();
}

void PauseMenu::title_fun() {
  // A fresh start shows the title with Resume.
  save_unless_ended();
  scene().platform().log("pause menu: back to the title");
  scene().platform().restart();
}

void PauseMenu::quit_fun() {
  if (!can_quit()) return;
  save_unless_ended();
  scene().platform().log("pause menu: quit");
  scene().platform().quit();
}

void PauseMenu::play_again_fun() {
  // The end screen has already cleared the save, so the fresh start offers a new game only.
  scene().platform().log("end screen: play again");
  scene().platform().restart();
}

}  // namespace corvina
