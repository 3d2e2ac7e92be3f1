/*
 * Works out the notebook's contents afresh from the clue flags, so the page number is the only
 * reading position it keeps. read_cards filters the cards by their flags, and the page count, the
 * slots and the arrows are derived from its result. The page buttons change page_ and redraw
 * through show_page, while frame_step shows or hides the notebook button and closes the page when
 * play stops. start() must run first, since opening and the frame step do nothing without global_.
 */
#include "screens/Notebook.h"

#include <algorithm>

#include "core/global.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/text_concat.h"
#include "interaction/scene_lookup.h"

namespace corvina {

void NotebookCard::describe_record(RecordBuilder<NotebookCard>& record) {
  record.field("seen", &NotebookCard::seen);
  record.field("title", &NotebookCard::title);
  record.field("text", &NotebookCard::text);
}

void Notebook::describe(TypeBuilder<Notebook>& type) {
  type.field("cards", &Notebook::cards);
  type.method("open_fun", &Notebook::open_fun);
  type.method("close_fun", &Notebook::close_fun);
  type.method("prev_fun", &Notebook::prev_fun);
  type.method("next_fun", &Notebook::next_fun);
}
CORVINA_DEFINE_BEHAVIOUR(Notebook)

namespace {

void set_text(Node* n, const std::string& text) {
  if (n && n->text()) n->text()->text = text;
}

}  // namespace

void Notebook::start() {
  global_ = Global::find(node());
  for (const NotebookCard& card : cards)
    if (card.seen < 1 || card.seen > kLastFlag)
      scene().platform().log_warning(concat("Notebook on '", node().path(), "': the card '",
                                            card.title, "' has no clue flag from 1 to ",
                                            std::to_string(kLastFlag)));
  if (Node* p = node().find_child("page")) p->set_active(false);
}

std::vector<const NotebookCard*> Notebook::read_cards() const {
  std::vector<const NotebookCard*> out;
  // The range test comes before the array access, so a card that start() warned about is skipped.
  // The pointers returned point into `cards` and hold only while that vector is unchanged.
  for (const NotebookCard& card : cards)
    if (card.seen >= 1 && card.seen <= kLastFlag && Global::seen_arr[card.seen])
      out.push_back(&card);
  return out;
}

bool Notebook::page_open() const {
  Node* p = node().find_child("page");
  return p && p->active_self();
}

int Notebook::page_count() const {
  const int n = static_cast<int>(read_cards().size());
  // Rounds up: 3 cards give 5 / 3 = 1 page and 4 give 6 / 3 = 2. With none read there is still one
  // page, the one that shows "empty".
  return std::max(1, (n + kPerPage - 1) / kPerPage);
}

void Notebook::frame_step() {
  if (!global_) return;
  // The button shows with the bar: in the rooms, not on the title or the end screen.
  Node* bar = canvas_of(*global_).find("inventory");
  const bool playing = bar && bar->active_in_hierarchy();
  if (!playing && page_open()) close_fun();
  if (Node* button = node().find_child("button")) button->set_active(playing && !page_open());
}

void Notebook::open_fun() {
  if (!global_ || page_open()) return;
  // Starts on the last page. A call while the page is already open has returned above, so the
  // player's place is kept.
  page_ = page_count() - 1;
  if (Node* p = node().find_child("page")) p->set_active(true);
  if (Node* button = node().find_child("button")) button->set_active(false);
  show_page();
  scene().platform().log(
      concat("notebook: open, ", std::to_string(read_cards().size()), " card(s) read"));
}

void Notebook::close_fun() {
  if (Node* p = node().find_child("page")) p->set_active(false);
}

void Notebook::prev_fun() {
  if (page_ > 0) --page_;
  show_page();
}

void Notebook::next_fun() {
  if (page_ < page_count() - 1) ++page_;
  show_page();
}

// With 7 cards read and page_ at 2, the first slot shows card 7, the other two are hidden and the
// count reads "Card 7 of 7"; page_ at 1 gives "Cards 4 to 6 of 7".
void Notebook::show_page() {
  Node* p = node().find("page/paper");
  if (!p) return;
  const std::vector<const NotebookCard*> read = read_cards();
  const int n = static_cast<int>(read.size());
  for (int slot = 0; slot < kPerPage; ++slot) {
    Node* card = p->find_child(concat("card", std::to_string(slot + 1)));
    if (!card) continue;
    const int i = page_ * kPerPage + slot;
    card->set_active(i < n);
    // A hidden slot keeps its old text; skipping it here also keeps `i` inside `read`.
    if (i >= n) continue;
    const NotebookCard& c = *read[static_cast<size_t>(i)];
    set_text(card->find_child("title"), concat(std::to_string(i + 1), ". ", c.title));
    set_text(card->find_child("text"), c.text);
  }
  if (Node* empty = p->find_child("empty")) empty->set_active(n == 0);
  const int first = page_ * kPerPage + 1;
  const int last = std::min(n, (page_ + 1) * kPerPage);
  set_text(p->find_child("count"),
           n == 0          ? std::string()
           : first == last ? concat("Card ", std::to_string(first), " of ", std::to_string(n))
                           : concat("Cards ", std::to_string(first), " to ", std::to_string(last),
                                    " of ", std::to_string(n)));
  if (Node* prev = p->find_child("prev")) prev->set_active(page_ > 0);
  if (Node* next = p->find_child("next")) next->set_active(page_ < page_count() - 1);
}

}  // namespace corvina
