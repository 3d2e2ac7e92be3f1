#include "ads/ad_configuration.h"

#include <memory>
#include <string>

#include "ads/AdHostSettings.h"
#include "ads/JsonHelper.h"
#include "ads/android_ad_decision.h"
#include "ads/web_ad_choice.h"
#include "core/global.h"
#include "core/web_page.h"
#include "engine/http/http_routine.h"
#include "engine/log_text.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace corvina {

namespace {

/// A reply's address and problem (which quotes a redirect's address) in a log line.
constexpr size_t kLoggedReplyText = 400;

Platform& platform_of(Global& g) {
  return g.scene().platform();
}

/// The first record of a reply, or nothing, with one log line saying why the reply was not
/// taken. Fields of the wrong type are logged on one line and read as empty.
template <class Record>
bool read_config(Platform& platform, const HttpReply& reply, std::vector<Record>& into) {
  const std::string where = "ad configuration " + loggable(reply.url, kLoggedReplyText) + ": ";
  if (reply.outcome == HttpOutcome::refused) {
    platform.log(where + "reply refused (" + loggable(reply.problem, kLoggedReplyText) +
                 "); keeping the defaults");
    return false;
  }
  std::vector<std::string> notes;
  std::vector<Record> records;
  try {
    records = JsonHelper::GetArray<Record>(reply.body, &notes);
  } catch (const JsonReadError& e) {
    platform.log(where + "unreadable reply (HTTP " + std::to_string(reply.status) + ", " +
                 e.what() + "); keeping the defaults");
    return false;
  }
  if (records.empty()) {
    platform.log(where + "unreadable reply (HTTP " + std::to_string(reply.status) +
                 ", an empty array); keeping the defaults");
    return false;
  }
  if (!notes.empty()) {
    std::string line = where;
    for (size_t i = 0; i < notes.size(); ++i) line += (i ? "; " : "") + notes[i];
    platform.log(line);
  }
  into = std::move(records);
  return true;
}

void log_not_reached(Platform& platform, const HttpReply& reply) {
  platform.log("not_load_json");
  platform.log("ad configuration " + loggable(reply.url, kLoggedReplyText) + ": not reached (" +
               loggable(reply.problem, kLoggedReplyText) + ")");
}

void switch_on_kit(Global& g) {
  if (Node* kit = g.node().root().find_child("GameDistribution"))
    kit->set_active(true);
  else
    platform_of(g).log("the scene's root has no GameDistribution node to switch on");
}

void apply_web_config(Global& g) {
  Platform& platform = platform_of(g);
  Global::set_ad_json_loaded(true);
  platform.log("json_loaded");
  const WebAdLoadChoice choice =
      choose_web_ad_at_load(AdConfiguration::web_names.front(), Global::website_name);
  if (!choice.log.empty()) platform.log(choice.log);
  if (choice.switch_on_kit) switch_on_kit(g);
}

/// The web fetch of one try, and of the retry after it. The retry goes on in the same routine,
/// as check_website(1) would, since a routine must not start another one while it runs.
struct WebFetch {
  int val;
  std::unique_ptr<HttpRequest> request;
};

std::unique_ptr<HttpRequest> web_request(Global& g, int val) {
  const AdConfigAddresses at = AdHostSettings::addresses_for(g.node());
  return std::make_unique<HttpRequest>(platform_of(g).http_transport(),
                                       val == 0 ? at.web_first_try : at.web_second_try,
                                       AdConfiguration::kLimits);
}

}  // namespace

void AdConfiguration::reset_class_state() {
  web_names.clear();
  android_ad_val.clear();
}

void AdConfiguration::check_website(Global& g, int val) {
  auto fetch = std::make_shared<WebFetch>(WebFetch{val, web_request(g, val)});
  Global* global = &g;  // the routine is dropped with the controller
  g.start_routine([global, fetch] {
    if (!fetch->request->poll()) return false;
    const HttpReply& reply = fetch->request->reply();
    Platform& platform = platform_of(*global);
    if (reply.outcome == HttpOutcome::unreachable) {
      log_not_reached(platform, reply);
      Global::set_ad_json_loaded(false);
      if (fetch->val != 0) return true;
      fetch->val = 1;
      fetch->request = web_request(*global, 1);
      return false;
    }
    if (read_config(platform, reply, web_names)) apply_web_config(*global);
    return true;
  });
}

void AdConfiguration::android_ad_deside(Global& g) {
  Global* global = &g;
  start_http_get(g, platform_of(g).http_transport(), AdHostSettings::addresses_for(g.node()).mobile,
                 kLimits, [global](const HttpReply& reply) {
                   Platform& platform = platform_of(*global);
                   Global::android_ad_type = "admob";
                   if (reply.outcome == HttpOutcome::unreachable) {
                     log_not_reached(platform, reply);
                     Global::ad_ready = true;
                   } else {
                     if (!read_config(platform, reply, android_ad_val)) return;
                     platform.log("json_loaded");
                     const AndroidAdDecision d =
                         decide_android_ads(android_ad_val.front(), platform.app_identifier());
                     if (d.rv_own_all) Global::RV_own_all_come = true;
                     Global::android_ad_type = d.android_ad_type;
                     Global::ad_ready = true;
                   }
                   platform.log("ad type..." + Global::android_ad_type);
                 });
}

void AdConfiguration::play_web_ad(Global& g) {
  Platform& platform = platform_of(g);
  if (platform.kind() != PlatformKind::web) return;
  platform.log("web_name..." + loggable(Global::website_name));
  platform.log("vessa template v10");
  if (!Global::ad_json_loaded() || web_names.empty()) {
    platform.log("json_fail_run_gd_ad");
    switch_on_kit(g);
    g.invoke("gd_ads_calling", 10);
    return;
  }
  const WebAdPlayChoice choice = choose_web_ad_to_play(web_names.front(), Global::website_name);
  platform.log(choice.log);
  switch (choice.service) {
    case WebAdService::distribution_kit:
      switch_on_kit(g);
      break;
    case WebAdService::cpm:
      web_page::cpm_ad_fun(platform);
      break;
    case WebAdService::a4g:
      web_page::a4g_ad_fun(platform);
      break;
    case WebAdService::adinplay:
      web_page::adinplay_ad_fun(platform);
      break;
    case WebAdService::none:
      break;
  }
  if (choice.schedule == KitCallSchedule::once_after_10s) g.invoke("gd_ads_calling", 10);
  // Added again each time this rule is taken; nothing cancels it.
  if (choice.schedule == KitCallSchedule::every_300s_from_20s)
    g.invoke_repeating("gd_ads_calling", 20, 300);
}

AdConfiguration& game_ad_configuration() {
  static AdConfiguration services;
  return services;
}

}  // namespace corvina
