#pragma once
// Marks the piece a puzzle has picked so that it is plain to see at 800 x 480: a thick frame
// round the selected piece of whichever picking puzzle is on show, following the piece's pulse
// and pulsing in brightness with it, and gone as soon as the selection is. It only reads the
// puzzles' selections (their `mclip1`) and changes nothing in them.

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/math.h"
#include "engine/parts.h"
#include "engine/type_builder.h"

namespace corvina {

class SelectionMark : public Behaviour {
  CORVINA_BEHAVIOUR(SelectionMark);

 public:
  Color color{1.0f, 0.95f, 0.35f, 1.0f};
  /// The frame's edges, in design pixels, and how far outside the piece it sits.
  float edge_width = 5.0f;
  float margin = 3.0f;
  int sorting_order = 435;

  void frame_step() override;
  /// The piece marked in the latest frame, or null.
  Node* marked() const { return marked_.get(); }

 private:
  Node& frame();

  NodeRef marked_;
  NodeRef frame_;
  float time_ = 0;
};

}  // namespace corvina
