// The whole road on a real wire: the controller's fetches go through the platform's default
// transport (loopback only, over curl as its wire) to a cpp-httplib server on 127.0.0.1 that
// the scene's AdHostSettings names, and the default keeps every other address back.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "ads_fixture.h"
#include "engine/http/http.h"
#include "local_server.h"
#include "platform/http/curl_transport.h"

namespace corvina::ads_test {
namespace {

class ConfigServer : public AdsTest {
 protected:
  ConfigServer() {
    transport = nullptr;  // the platform's default, loopback only
    wire = &direct_http_transport();
    hosts.game_id = "corvina_may25";
    auto& r = server.routes();
    r.Get("/games/Vessa3D/JSON/Ad_Controller.json",
          [this](const httplib::Request&, httplib::Response& res) {
            ++web_requests;
            res.set_content(R"([{"gd_websites": "games.corvina.example"}])", "application/json");
          });
    r.Get("/games/Vessa3D/Android_Ad_Controller/Android_Ad_Controller_v1/Android_Ad.json",
          [this](const httplib::Request&, httplib::Response& res) {
            if (slow_mobile) std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content(R"([{"own_ad_only": "true", "rv_own_all_game": "true"}])",
                            "application/json");
          });
    server.start();
    hosts.maker = server.origin();
    // Nothing listens there: the first try fails as a server that cannot be reached.
    hosts.distribution = closed_origin();
  }

  LocalServer server;
  Hosts hosts;
  std::atomic<int> web_requests = 0;
  std::atomic<bool> slow_mobile = false;
};

TEST_F(ConfigServer, WebRetriesOnTheMakersHostAndPreparesTheKit) {
  launch(PlatformKind::web, hosts, 1);
  frames_until([] { return Global::ad_json_loaded(); });
  EXPECT_EQ(web_requests, 1);
  const std::vector<std::string> log = log_from("not_load_json");
  ASSERT_GE(log.size(), 4u);
  EXPECT_NE(log[1].find(hosts.web_first_try()), std::string::npos) << log[1];
  EXPECT_EQ(log[2], "json_loaded");
  EXPECT_EQ(log[3], "apply_run_gd_ad");
  EXPECT_TRUE(kit().active_self());
}

TEST_F(ConfigServer, AndroidReadsTheMobileConfiguration) {
  launch(PlatformKind::android, hosts, 1);
  frames_until([] { return Global::ad_ready; });
  EXPECT_EQ(Global::android_ad_type, "own");
  EXPECT_TRUE(Global::RV_own_all_come);
  EXPECT_EQ(log_lines_with("ad type...own").size(), 1u);
}

TEST_F(ConfigServer, TheGameRunsFramesWhileTheServerIsSlow) {
  slow_mobile = true;
  launch(PlatformKind::android, hosts, 1);
  frames(5);
  EXPECT_FALSE(Global::ad_ready) << "five frames ran while the reply was on its way";
  frames_until([] { return Global::ad_ready; });
  EXPECT_EQ(Global::android_ad_type, "own");
}

TEST_F(ConfigServer, ASceneClosedWhileTheRequestRunsDropsIt) {
  slow_mobile = true;
  launch(PlatformKind::android, hosts, 2);
  drop_scene();
  EXPECT_FALSE(Global::ad_ready);
}

TEST_F(AdsTest, TheHeadlessDefaultKeepsTheRealServersBack) {
  transport = nullptr;
  launch(PlatformKind::web, std::nullopt);
  const std::vector<std::string> kept = log_lines_with("loopback addresses only");
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_NE(kept[0].find("https://html5.distribution.example/corvina_may25/Ad_Controller.json"),
            std::string::npos)
      << kept[0];
  EXPECT_NE(kept[1].find("https://games.corvina.example/games/Vessa3D/JSON/Ad_Controller.json"),
            std::string::npos)
      << kept[1];
  EXPECT_FALSE(Global::ad_json_loaded());
}

}  // namespace
}  // namespace corvina::ads_test
