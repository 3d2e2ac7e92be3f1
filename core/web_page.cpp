#include "core/web_page.h"

#include <string>

#include "engine/platform.h"

namespace corvina::web_page {

namespace {

void call_page(Platform& platform, std::string_view function) {
  if (platform.kind() == PlatformKind::web) platform.hosting_page().call(function);
}

}  // namespace

void SyncFiles(Platform& platform) {
  call_page(platform, "SyncFiles");
}
void cpm_ad_fun(Platform& platform) {
  call_page(platform, "cpm_ad_fun");
}
void a4g_ad_fun(Platform& platform) {
  call_page(platform, "a4g_ad_fun");
}
void adinplay_ad_fun(Platform& platform) {
  call_page(platform, "adinplay_ad_fun");
}

void open_new_tab(Platform& platform, std::string_view address) {
  if (platform.kind() == PlatformKind::web) platform.hosting_page().open_new_tab(address);
}

std::string new_tab_script(std::string_view address) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string script = "window.open('";
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    // Angle brackets too, so that the text is also safe inside an HTML script element.
    if (byte < 0x20 || byte == 0x7F || c == '\'' || c == '"' || c == '\\' || c == '<' || c == '>') {
      script += "\\x";
      script += kHex[byte >> 4];
      script += kHex[byte & 0xF];
    } else {
      script += c;
    }
  }
  return script + "', '_blank')";
}

}  // namespace corvina::web_page
