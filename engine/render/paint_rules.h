#pragma once
// How a sprite's material changes its look, the same for every renderer: tints multiply, and a
// blur material is shown as a veil over its area, as strong as its "_Size" says.

#include "engine/parts.h"

namespace corvina {

/// "_Size" at which a blur veil is at full strength: where the room-change blur starts.
constexpr float kFullBlurSize = 3;
/// The veil's opacity at full strength; below one so that the room still shows through.
constexpr float kBlurVeilOpacity = 0.7f;

/// Colours multiplied channel by channel: a sprite's tint with its material's.
Color operator*(Color a, Color b);

/// A material that blurs what lies under it: it has a "_Size" float, or "blur" in its name.
bool is_blur(const Material& material);

/// How strongly a sprite's material blurs what lies under it, from 0 (not at all, or not a
/// blur) to 1.
float blur_strength(const Material& material);

}  // namespace corvina
