#pragma once
// The hosting page as a desktop run sees it: there is no page, so its script calls only go to
// the log, and an address the page would open in a new tab opens in the system browser. Only a
// run that plays the web build's rules on the desktop reaches it.

#include <functional>
#include <string_view>

#include "engine/platform.h"

namespace corvina {

class DesktopPage : public HostingPage {
 public:
  using Log = std::function<void(std::string_view)>;
  using Open = std::function<void(std::string_view)>;
  DesktopPage(Log log, Open open) : log_(std::move(log)), open_(std::move(open)) {}
  void call(std::string_view function) override;
  void open_new_tab(std::string_view address) override;

 private:
  Log log_;
  Open open_;
};

}  // namespace corvina
