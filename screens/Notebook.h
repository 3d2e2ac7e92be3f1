#pragma once
// The notebook: a button beside the bar, on every platform, that opens a page listing every
// clue card the player has read, in the game's order, three to a page, the newest page first.
// A card counts as read once its clue flag (Global::seen_arr) is set, the flag that reading it
// sets, so the notebook is kept by the save with no field of its own: a save written before
// the notebook existed opens with every card it had read, and an older game reads a newer save
// as before. A card whose item leaves the bar (the torn note once the mosaic is solved) stays
// readable here to the end.
//
// Children: "button" (the notebook button), and "page" (a veil that takes every tap under it)
// with "paper", which holds "card1" to "card3" (each with "title" and "text"), "count",
// "empty", "prev", "next" and "close".

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/field_codec.h"
#include "engine/type_builder.h"

namespace corvina {

class Global;

/// One clue card: the flag that marks it read, its name and what it says.
struct NotebookCard {
  int seen = 0;
  std::string title;
  std::string text;

  static void describe_record(RecordBuilder<NotebookCard>& record);
};

class Notebook : public Behaviour {
  CORVINA_BEHAVIOUR(Notebook);

 public:
  static constexpr int kPerPage = 3;

  /// Every card of the game, in the order the game leads a player to read them.
  std::vector<NotebookCard> cards;

  void start() override;
  void frame_step() override;

  // The buttons.
  void open_fun();
  void close_fun();
  void prev_fun();
  void next_fun();

  /// The cards read so far, in the game's order.
  std::vector<const NotebookCard*> read_cards() const;
  bool page_open() const;
  /// The page on show, from 0.
  int page() const { return page_; }
  int page_count() const;

 private:
  void show_page();

  corvina::Global* global_ = nullptr;
  int page_ = 0;
};

}  // namespace corvina
