#pragma once
// The title screen: draws the run's score, sets the pointer, and offers a new game, resuming
// the saved one, and the instructions page; on the desktop also quitting, which Escape asks
// about first. Its buttons are bound to these operations in the scene. The instructions page
// adds to the game's general text the lines on this platform's keys and buttons.

#include <string>

#include "engine/behaviour.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;

class Title : public Behaviour {
  CORVINA_BEHAVIOUR(Title);

 public:
  /// The instructions' lines on each platform's own keys and buttons.
  std::string controls_desktop;
  std::string controls_web;
  std::string controls_android;

  void start() override;

  /// Starts a new game: the saved progress is deleted and the first room shows.
  void play_fun();
  /// Goes on with the progress loaded at start-up, in the first room.
  void resume_fun();
  /// Opens the instructions page.
  void inst_fun();
  /// Goes back from the instructions page to the buttons.
  void inst_back_fun();
  /// The desktop's Quit button, and the quit question's own: ends the run.
  void quit_fun();
  /// Asks whether to quit: the question replaces the buttons.
  void ask_quit_fun();
  /// Answers the question with "stay": the buttons come back.
  void stay_fun();
  /// Escape on the title: leaves the instructions page or the question, or asks to quit.
  void back_key_fun();
  /// Enter on the title: quits when the question is asked.
  void confirm_key_fun();

  /// The instructions page's whole text on the platform this runs on.
  std::string instructions_text() const;

 private:
  void enter_game();
  bool showing(const char* path) const;

  static inline corvina::Global* Global = nullptr;
};

}  // namespace corvina
