#pragma once
// What a window last put on screen, to tell whether the next frame would look any different.
// A still picture need not be drawn and presented again: the paints say everything a frame
// shows (engine/render/paint_list.h), so a frame whose paints, pointer picture and output
// size equal the last drawn one's would draw the same pixels.

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/parts.h"
#include "engine/render/paint_list.h"

namespace corvina {

/// A pointer picture drawn over the scene (the software cursor), or none.
struct DrawnPointer {
  bool shown = false;
  std::string picture;  ///< The picture's full path.
  Vec2 hot_spot, at;
  friend bool operator==(const DrawnPointer&, const DrawnPointer&) = default;
};

class PaintedFrame {
 public:
  /// Whether a frame with these paints, pointer and output size would show what the last
  /// kept one showed. False before anything is kept and after forget().
  bool same(const std::vector<Paint>& paints, const DrawnPointer& pointer, Vec2 size) const;
  /// Keeps the frame just drawn. A text's part is copied: the node may change or go.
  void keep(const std::vector<Paint>& paints, const DrawnPointer& pointer, Vec2 size);
  /// The screen no longer shows the kept frame (uncovered, resized, its textures lost).
  void forget() { kept_ = false; }

 private:
  struct KeptPaint {
    PaintKind kind;
    ScreenQuad quad;
    Color color;
    std::string texture;
    bool has_text;
    Text text;
    int pixel_size, wrap;
  };
  bool kept_ = false;
  std::vector<KeptPaint> paints_;
  DrawnPointer pointer_;
  Vec2 size_;
};

}  // namespace corvina
