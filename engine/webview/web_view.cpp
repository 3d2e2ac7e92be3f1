#include "engine/webview/web_view.h"

namespace corvina {

std::string web_message_path(std::string_view raw) {
  std::string_view path = raw;
  if (const size_t scheme = path.find("://"); scheme != std::string_view::npos)
    path.remove_prefix(scheme + 3);
  if (const size_t end = path.find_first_of("?#"); end != std::string_view::npos)
    path = path.substr(0, end);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  return std::string(path);
}

}  // namespace corvina
