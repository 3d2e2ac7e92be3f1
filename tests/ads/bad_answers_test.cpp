// What a configuration server may answer that is not a configuration. Each one is logged in
// one line naming the address and the reason, nothing crashes, and the game keeps the choices
// of an unreadable reply: on the web no configuration (the kit path of every web ad), on
// Android the network type and no ad decision.

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/text_concat.h"
#include "http_test_support.h"

namespace corvina::ads_test {
namespace {

const Hosts kHosts;

struct BadAnswer {
  const char* name;
  CannedAnswer answer;
  /// Part of the one log line about the reply.
  const char* reason;
};

CannedAnswer body(std::string text, int status = 200) {
  CannedAnswer a;
  a.status = status;
  a.body = std::move(text);
  return a;
}

CannedAnswer redirect(std::string location) {
  CannedAnswer a;
  a.status = 302;
  a.location = std::move(location);
  return a;
}

class BadAnswers : public AdsTest, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(BadAnswers, OnTheWebLeaveNoConfiguration) {
  canned.answer(kHosts.web_first_try(), GetParam().answer);
  launch(PlatformKind::web);
  EXPECT_FALSE(Global::ad_json_loaded());
  EXPECT_TRUE(AdConfiguration::web_names.empty());
  EXPECT_FALSE(kit().active_self());
  const std::vector<std::string> lines =
      log_lines_with("ad configuration " + kHosts.web_first_try());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(GetParam().reason), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("keeping the defaults"), std::string::npos) << lines[0];
  EXPECT_TRUE(log_lines_with("json_loaded").empty());
  EXPECT_EQ(canned.requests().size(), 1u) << "a server that answered is not tried again";
  global().play_web_ad();
  EXPECT_EQ(log_lines_with("json_fail_run_gd_ad").size(), 1u);
}

TEST_P(BadAnswers, OnAndroidLeaveTheNetworkTypeAndNoDecision) {
  canned.answer(kHosts.mobile(), GetParam().answer);
  launch(PlatformKind::android);
  wait_seconds(1);
  EXPECT_FALSE(Global::ad_ready);
  EXPECT_EQ(Global::android_ad_type, "admob");
  EXPECT_FALSE(Global::RV_own_all_come);
  const std::vector<std::string> lines = log_lines_with("ad configuration " + kHosts.mobile());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(GetParam().reason), std::string::npos) << lines[0];
  EXPECT_TRUE(log_lines_with("json_loaded").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BadAnswers,
    ::testing::Values(
        BadAnswer{"Empty", body(""), "not JSON"},
        BadAnswer{"HtmlErrorPage", body("<html><h1>502 Bad Gateway</h1></html>", 502),
                  "HTTP 502, not JSON"},
        BadAnswer{"Truncated", body(R"([{"gd_websites": "a.exa)"), "not JSON"},
        BadAnswer{"ObjectNotArray", body(R"({"own_ad_only": "true"})"), "expected an array"},
        BadAnswer{"EmptyArray", body("[]"), "an empty array"},
        BadAnswer{"ArrayOfText", body(R"(["own_ad_only"])"), "[0] is"},
        BadAnswer{"NullFirst", body(R"([null, {"own_ad_only": "true"}])"), "[0] is"},
        BadAnswer{"SplicedWrapper", body(R"([], "data": [{"own_ad_only": "true"}])"), "not JSON"},
        BadAnswer{"DeeplyNested", body(std::string(20000, '[') + std::string(20000, ']')),
                  "[0] is"},
        BadAnswer{"HugeBody",
                  body(concat("[", std::string(AdConfiguration::kLimits.max_body_bytes, ' '), "]")),
                  "reply refused (reply body larger than"},
        BadAnswer{"RedirectToAnotherHost", redirect("https://ads.elsewhere.example/config.json"),
                  "reply refused (redirect from"},
        BadAnswer{"RedirectWithoutAHost", redirect("//elsewhere.example/x"), "not followed"}),
    CaseName());

TEST_F(AdsTest, ARedirectOnTheSameServerIsFollowed) {
  canned.answer(kHosts.mobile(), redirect("/moved/Android_Ad.json"));
  canned.answer(kHosts.maker + "/moved/Android_Ad.json", 200, R"([{"own_ad_only": "true"}])");
  launch(PlatformKind::android);
  EXPECT_TRUE(Global::ad_ready);
  EXPECT_EQ(Global::android_ad_type, "own");
}

TEST_F(AdsTest, ATimeOutCountsAsUnreachable) {
  CannedAnswer timeout;
  timeout.outcome = HttpOutcome::unreachable;
  canned.answer(kHosts.web_first_try(), timeout);
  canned.answer(kHosts.web_second_try(), 200, R"([{"gd_websites": "games.corvina.example"}])");
  launch(PlatformKind::web);
  EXPECT_EQ(canned.requests().size(), 2u);
  EXPECT_TRUE(Global::ad_json_loaded());
}

}  // namespace
}  // namespace corvina::ads_test
