#include "platform/sdl/desktop_page.h"

#include <string>

#include "engine/log_text.h"

namespace corvina {

void DesktopPage::call(std::string_view function) {
  if (log_) log_("page call: " + std::string(function));
}

void DesktopPage::open_new_tab(std::string_view address) {
  if (log_) log_("page new tab: " + loggable(address, kLoggedAddressLength));
  if (open_) open_(address);
}

}  // namespace corvina
