/*
 * Multiplies tints and turns a material's "_Size" into a veil strength between 0 and 1.
 */
#include "engine/render/paint_rules.h"

#include <algorithm>
#include <string>

namespace corvina {

Color operator*(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

bool is_blur(const Material& m) {
  return m.floats.contains("_Size") || m.name.find("blur") != std::string::npos;
}

float blur_strength(const Material& material) {
  if (!is_blur(material)) return 0;
  // A "_Size" of 1.5 gives 0.5; 3 and above give 1.
  return std::clamp(material.get_float("_Size") / kFullBlurSize, 0.0f, 1.0f);
}

}  // namespace corvina
