/*
 * Remembers a drawn frame by value and compares a new one with it field by field, counts before
 * contents. Any difference, including the order of paints, makes the frames unequal, and nothing
 * matches until keep has run.
 */
#include "engine/render/painted_frame.h"

namespace corvina {

namespace {

bool same_quad(const ScreenQuad& a, const ScreenQuad& b) {
  return a.top_left == b.top_left && a.top_right == b.top_right &&
         a.bottom_right == b.bottom_right && a.bottom_left == b.bottom_left;
}

}  // namespace

bool PaintedFrame::same(const std::vector<Paint>& paints, const DrawnPointer& pointer,
                        Vec2 size) const {
  if (!kept_ || paints.size() != paints_.size() || !(pointer == pointer_) || !(size == size_))
    return false;
  for (size_t i = 0; i < paints.size(); ++i) {
    const Paint& p = paints[i];
    const KeptPaint& k = paints_[i];
    if (p.kind != k.kind || !same_quad(p.quad, k.quad) || !(p.color == k.color) ||
        p.texture != k.texture || (p.text != nullptr) != k.has_text ||
        p.pixel_size != k.pixel_size || p.wrap != k.wrap)
      return false;
    // Compares contents, since a text edited in place keeps its address.
    if (p.text && !(*p.text == k.text)) return false;
  }
  return true;
}

void PaintedFrame::keep(const std::vector<Paint>& paints, const DrawnPointer& pointer, Vec2 size) {
  paints_.resize(paints.size());
  for (size_t i = 0; i < paints.size(); ++i) {
    const Paint& p = paints[i];
    KeptPaint& k = paints_[i];
    k.kind = p.kind;
    k.quad = p.quad;
    k.color = p.color;
    k.texture = p.texture;
    k.has_text = p.text != nullptr;
    // Without a text, a reused slot may still hold an older one; has_text differs or is false
    // then, so same never reads it.
    if (p.text) k.text = *p.text;
    k.pixel_size = p.pixel_size;
    k.wrap = p.wrap;
  }
  pointer_ = pointer;
  size_ = size;
  kept_ = true;
}

}  // namespace corvina
