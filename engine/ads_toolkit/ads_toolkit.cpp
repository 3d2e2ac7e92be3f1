#include "engine/ads_toolkit/ads_toolkit.h"

namespace corvina {

bool plain_file_name(std::string_view file_name) {
  if (file_name.empty() || file_name == "." || file_name == "..") return false;
  for (const char c : file_name)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

}  // namespace corvina
