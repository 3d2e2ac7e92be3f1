// The list and its pictures on a real wire: the platform's default transport (loopback only,
// curl as its wire) to a cpp-httplib server on 127.0.0.1 that the host settings name.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "ads/AdHostSettings.h"
#include "platform/http/curl_transport.h"
#include "screens/solid_png.h"
#include "screens_fixture.h"
#include "tests/ads/local_server.h"

namespace corvina::screens_test {
namespace {

class MoreGamesServer : public ScreensTest {
 protected:
  MoreGamesServer() {
    transport = nullptr;
    wire = &direct_http_transport();
    auto& r = server.routes();
    r.Get("/corvina_may25/vessa_game.json",
          [this](const httplib::Request&, httplib::Response& res) {
            const std::string o = server.origin();
            res.set_content(R"([{"Gameurl": "https://games.test/1/", "IconUrl": ")" + o +
                                R"(/icons/1.png"},
                                {"Gameurl": "https://games.test/2/", "IconUrl": ")" +
                                o +
                                R"(/icons/missing.png"},
                                {"Gameurl": "https://games.test/3/", "IconUrl": ")" +
                                o + R"(/icons/3.png"}])",
                            "application/json");
          });
    r.Get(R"(/icons/(\d)\.png)", [this](const httplib::Request&, httplib::Response& res) {
      ++pictures_served;
      res.set_content(solid_png(16, 16, 10, 200, 90), "image/png");
    });
    server.start();
  }

  void run_until_requests_end() {
    // Pictures go one after the other; the third is the last to arrive.
    for (int i = 0; i < 20000 && !live(3); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  ads_test::LocalServer server;
  std::atomic<int> pictures_served = 0;
};

TEST_F(MoreGamesServer, FillsTheSlotsWhosePicturesArriveAndSkipsTheMissingOne) {
  launch(PlatformKind::web);
  scene().root().behaviour<AdHostSettings>()->distribution_host.text = server.origin();
  reach_end_screen(1);
  run_until_requests_end();
  ASSERT_TRUE(live(3));
  EXPECT_TRUE(live(1));
  EXPECT_TRUE(as_scene(2));
  EXPECT_EQ(pictures_served, 2);
  EXPECT_EQ(log_lines_with("more games: game2 keeps its picture").size(), 1u);
  click(1);
  EXPECT_EQ(page_calls().back(), "new tab: https://games.test/1/");
}

TEST_F(MoreGamesServer, AServerThatIsDownLeavesTheSlotsAndStillClearsTheSave) {
  launch(PlatformKind::web);
  scene().root().behaviour<AdHostSettings>()->distribution_host.text = ads_test::closed_origin();
  reach_end_screen(1);
  for (int i = 0; i < 20000 && log_lines_with("more games http").empty(); ++i) {
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(log_lines_with("/vessa_game.json: not reached (").size(), 1u);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(as_scene(k)) << "game" << k;
  EXPECT_FALSE(std::filesystem::exists(save_path()));
}

}  // namespace
}  // namespace corvina::screens_test
