#pragma once
// The pause menu of the desktop and the web page, drawn by the game over whatever shows.
// Escape closes an open close-up or inner view as its close button would; with none open it
// opens the menu, and in the menu it resumes. The corner button opens it with the mouse or a
// finger, in every room and on the end screen. The menu switches the sound, sets the music and
// effects volumes, switches fullscreen, gives graded hints from the hint table, goes back to the
// title (the progress is saved, so a fresh start offers Resume) and quits. Enter on the end
// screen plays again.
//
// The choices are the player's settings (core/player_settings.h), kept in the settings file and
// applied at start-up; its Sound is the same switch as the hall's speaker button. The web page
// has the same menu without Quit (a page is closed by its tab), and without Fullscreen where the
// browser has none; its settings file lives in the browser's storage with the save. On Android
// the menu and its button stay off and nothing here acts: the phone has its own back-key rules.

#include <string>

#include "core/settings_file.h"
#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;
class HintTable;
struct HintStep;

class PauseMenu : public Behaviour {
  CORVINA_BEHAVIOUR(PauseMenu);

 public:
  /// The hint table the Hint button reads; none: the button says there is no hint.
  BehaviourRef<corvina::HintTable> hints;
  /// How far one press of a volume button moves it.
  float volume_step = 0.25f;

  void start() override;
  void frame_step() override;

  // The buttons.
  void open_fun();
  void resume_fun();
  void sound_fun();
  void music_down_fun();
  void music_up_fun();
  void effects_down_fun();
  void effects_up_fun();
  void fullscreen_fun();
  /// Shows the due step's next grade: the nudge, then the pointer, then the full step.
  void hint_fun();
  void title_fun();
  void quit_fun();
  /// From the end screen: a new game from the title.
  void play_again_fun();

  bool menu_open() const;
  /// The player's settings (the defaults without a controller).
  const Settings& settings();
  /// The button the keyboard's Enter presses in the menu (Up and Down move it), or "".
  std::string focused() const;
  /// The grade shown for the due step: 0 none yet, 1 to 3.
  int hint_grade() const { return hint_grade_; }

 private:
  bool active_here() const;
  bool can_quit() const;
  /// Switches a button of the menu off for good (one the platform cannot do).
  void drop_button(const char* name);
  Node* menu() const;
  void show_menu(bool open);
  void apply_settings();
  void apply_sound();
  void apply_fullscreen();
  void keep_settings(const Settings& settings);
  void refresh_labels();
  void set_label(const char* child, const std::string& text);
  void close_open_view();
  void back_on_title(Node& canvas);
  void save_unless_ended();
  void move_focus(int by);
  void show_focus();
  void step_volume(float Settings::*volume, float by);

  corvina::Global* global_ = nullptr;
  std::string hint_step_;
  int hint_grade_ = 0;
  bool seen_fullscreen_ = false;
  size_t focus_ = 0;
};

}  // namespace corvina
