#pragma once
// The remote ad configuration: the controller's check_website, android_ad_deside and
// play_web_ad, installed as the game's AdServices. Each fetch is a routine of the controller
// that sends one GET through the process's HTTP transport and applies the reply on the game
// thread. What a server sends is untrusted: an unreachable server, a reply that is not the
// expected JSON, fields of the wrong type, a body over the limit or a redirect elsewhere each
// log one line and leave the choices the failure rules give (never a crash).
//
// The rewarded-video subscription and the toast are MobileAdServices' (mobile_ad_services.h),
// the class derived from this one that the game installs.

#include <vector>

#include "ads/Ad_arr.h"
#include "ads/WebNames.h"
#include "core/ad_services.h"
#include "engine/http/http.h"

namespace corvina {

class AdConfiguration : public AdServices {
 public:
  /// Configuration files are a few hundred bytes; a reply far larger is not one.
  static constexpr HttpLimits kLimits{.max_body_bytes = 64 * 1024,
                                      .timeout_seconds = 15,
                                      .connect_timeout_seconds = 10,
                                      .max_redirects = 3};

  /// Web start-up passes 0 (the distribution service), the retry 1 (the maker's host).
  void check_website(Global& global, int val) override;
  void android_ad_deside(Global& global) override;
  void play_web_ad(Global& global) override;

  /// The controller's parsed configuration arrays, read by the latest fetch that succeeded.
  static inline std::vector<WebNames> web_names;
  static inline std::vector<Ad_arr> android_ad_val;
  /// Empties both arrays, as in a fresh process.
  static void reset_class_state();
};

/// A configuration of its own, for tests that call its operations directly; the game installs
/// game_ad_services() (mobile_ad_services.h).
AdConfiguration& game_ad_configuration();

}  // namespace corvina
