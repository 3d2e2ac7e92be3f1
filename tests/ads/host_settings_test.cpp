// The ad configuration's servers as scene settings: the defaults, the addresses built from
// them, and the values a scene file may not hold.

#include <gtest/gtest.h>

#include "ads/AdHostSettings.h"
#include "ads_fixture.h"
#include "engine/scene_loader.h"
#include "http_test_support.h"

namespace corvina::ads_test {
namespace {

TEST(AdConfigAddresses, DefaultsAreTheMakersAndTheDistributionServicesHosts) {
  const AdConfigAddresses a =
      ad_config_addresses(default_maker_origin(), kDistributionOrigin, kDistributionGameId);
  EXPECT_EQ(a.web_first_try, "https://html5.distribution.example/corvina_may25/Ad_Controller.json");
  EXPECT_EQ(a.web_second_try,
            "https://games.corvina.example/games/Vessa3D/JSON/Ad_Controller.json");
  EXPECT_EQ(a.mobile,
            "https://games.corvina.example/games/Vessa3D/Android_Ad_Controller/"
            "Android_Ad_Controller_v1/Android_Ad.json");
}

TEST(AdConfigAddresses, AGameIdentifierStaysOnePathSegment) {
  const AdConfigAddresses a =
      ad_config_addresses("https://m.example", "https://d.example", "../admin?x=1#");
  EXPECT_EQ(a.web_first_try, "https://d.example/..%2Fadmin%3Fx%3D1%23/Ad_Controller.json");
  EXPECT_EQ(ad_config_addresses("https://m.example", "https://d.example", "..").web_first_try,
            "https://d.example/%2E%2E/Ad_Controller.json");
}

TEST_F(AdsTest, ASceneWithoutSettingsAsksTheDefaultAddresses) {
  launch(PlatformKind::android, std::nullopt);
  EXPECT_EQ(canned.requests(),
            std::vector<std::string>{"https://games.corvina.example/games/Vessa3D/"
                                     "Android_Ad_Controller/Android_Ad_Controller_v1/"
                                     "Android_Ad.json"});
}

TEST_F(AdsTest, TheMakersHostIsTheSettingOrTheDefault) {
  launch(PlatformKind::android);
  EXPECT_EQ(AdHostSettings::maker_origin_for(scene().root()), "http://maker.test");
  launch(PlatformKind::android, std::nullopt);
  EXPECT_EQ(AdHostSettings::maker_origin_for(kit()), "https://games.corvina.example");
}

struct BadSetting {
  const char* name;
  const char* field;
  const char* value;  // JSON text
  const char* message;
};

class BadHostSettings : public AdsTest, public ::testing::WithParamInterface<BadSetting> {};

TEST_P(BadHostSettings, RefuseTheSceneNamingTheField) {
  const std::string text =
      R"({"format": 1, "root": {"name": "Canvas", "behaviours": [{"type": "Global"},
         {"type": "AdHostSettings", "fields": {")" +
      std::string(GetParam().field) + R"(": )" + GetParam().value + R"(}}]}})";
  HeadlessPlatform platform(PlatformKind::desktop, std::filesystem::temp_directory_path(), 1);
  try {
    load_scene_text(text, "settings.json", platform, registry);
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("settings.json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadHostSettings,
    ::testing::Values(
        BadSetting{"WithAPath", "maker_host", R"("https://m.example/games")", "not a server"},
        BadSetting{"OtherScheme", "maker_host", R"("ftp://m.example")", "not a server"},
        BadSetting{"Script", "distribution_host", R"x("javascript:alert(1)")x", "not a server"},
        BadSetting{"HostOnly", "distribution_host", R"("d.example")", "not a server"},
        BadSetting{"TrailingSlash", "maker_host", R"("https://m.example/")", "not a server"},
        BadSetting{"Number", "maker_host", "8080", "expected a text"}),
    CaseName());

}  // namespace
}  // namespace corvina::ads_test
