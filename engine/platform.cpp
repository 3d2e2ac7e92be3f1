/*
 * Gives platform kinds their text names and supplies the picture decoder for backends that don't
 * override it.
 */
#include "engine/platform.h"

#include "engine/picture_decoder.h"

namespace corvina {

std::string_view to_string(PlatformKind kind) {
  switch (kind) {
    case PlatformKind::desktop:
      return "desktop";
    case PlatformKind::web:
      return "web";
    case PlatformKind::android:
      return "android";
  }
  // Reached only by a value outside the enumerators.
  return "desktop";
}

const PictureDecoder& Platform::picture_decoder() const {
  return builtin_picture_decoder();
}

}  // namespace corvina
