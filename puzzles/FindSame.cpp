#include "puzzles/FindSame.h"

#include <string>

#include "engine/node.h"
#include "engine/platform.h"
#include "engine/tween/tweens.h"
#include "engine/type_builder.h"

namespace corvina {

namespace {

constexpr float kHalfFlipSeconds = 0.5f;
constexpr float kCompareDelay = 1.0f;
constexpr float kReopenDelay = 1.1f;
constexpr Vec3 kEdgeOn{0, 90, 0};
constexpr Vec3 kFlat{0, 0, 0};

Node* face_of(Node& card) {
  return card.find_child("ans");
}

}  // namespace

void FindSame::describe(TypeBuilder<FindSame>& type) {
  type.method("cond_chk", &FindSame::cond_chk);
  type.method("check_fun", &FindSame::check_fun);
  type.method("enable_fun", &FindSame::enable_fun);
  type.method("move_enab_fun", &FindSame::move_enab_fun);
  describe_panel(type);
}
CORVINA_DEFINE_BEHAVIOUR(FindSame)

FindSame::FindSame() {
  total_objects = kCards;
}

void FindSame::wake() {
  RayPickPuzzle::wake();
  Platform& platform = scene().platform();
  for (int i = 1; i <= total_objects; ++i) {
    const Node* card = panel_steps::piece(node(), i);
    // A record added here has key 0 and matches every other card that got one here.
    if (card && !panel_steps::record_of(card))
      platform.log_warning("FindSame card '" + card->path() +
                           "' has no Property with a pair key 'pos'; it matches every other "
                           "card without one");
  }
  panel_steps::prepare_pieces(node(), total_objects, panel_steps::PieceParts::add_missing);
  for (int i = 1; i <= total_objects; ++i) {
    Node* card = panel_steps::piece(node(), i);
    if (!card) continue;
    if (Node* face = face_of(*card))
      face->set_local_scale({0, 0, 0});
    else
      platform.log_warning("FindSame card '" + card->path() + "' has no face child 'ans'");
  }
}

Sequence FindSame::flip(Node& card, bool show_face) {
  Sequence turn = tween::sequence(scene());
  turn.append(tween::rotate(card, kEdgeOn, kHalfFlipSeconds));
  if (Node* face = face_of(card)) turn.append(tween::scale(*face, show_face ? 1.0f : 0.0f, 0));
  turn.append(tween::rotate(card, kFlat, kHalfFlipSeconds));
  return turn;
}

void FindSame::click_fun() {
  Node* picked = current_target.get();
  const Property* record = panel_steps::record_of(picked);
  if (!record || !Global) return;
  if (record->pro != 0) return;  // matched already
  Node* first = mclip1.get();
  if (!first) {
    Global->Play_Sound("clk_snd");
    mclip1 = picked->ref();
    scale_Sequence = flip(*picked, true);
    current_target = NodeRef();
    return;
  }
  if (picked == first) return;
  move = false;
  mclip2 = picked->ref();
  scale_Sequence2 = flip(*picked, true);
  schedule("cond_chk", kCompareDelay);
}

void FindSame::cond_chk() {
  Node* first = mclip1.get();
  Node* second = mclip2.get();
  Property* a = panel_steps::record_of(first);
  Property* b = panel_steps::record_of(second);
  if (!a || !b) return;  // the panel was closed meanwhile
  if (Node* face = face_of(*second)) face->set_active(true);
  Platform& platform = scene().platform();
  if (a->pos == b->pos) {
    platform.log("correct...");
    a->pro = 1;
    b->pro = 1;
    check_fun();
  } else {
    platform.log("wrongg...");
    scale_Sequence = flip(*first, false);
    scale_Sequence2 = flip(*second, false);
    schedule("enable_fun", kReopenDelay);
  }
  mclip1 = NodeRef();
  mclip2 = NodeRef();
}

void FindSame::check_fun() {
  int matched = 0;
  for (int i = 1; i <= total_objects; ++i) {
    const Property* record = panel_steps::record_of(panel_steps::piece(node(), i));
    if (record && record->pro != 0) ++matched;
  }
  scene().platform().log("cnt..." + std::to_string(matched));
  finish_check(matched >= total_objects);
}

void FindSame::enable_fun() {
  move = true;
}

void FindSame::reset_piece(Node& card, Property& record) {
  record.pro = 0;
  if (Node* face = face_of(card)) face->set_local_scale({0, 0, 0});
  card.set_local_rotation(kFlat);
}

void FindSame::clear_selection() {
  scale_Sequence2.kill();
  RayPickPuzzle::clear_selection();
}

}  // namespace corvina
