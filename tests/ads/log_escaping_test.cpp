// Text from outside the game quoted in a log line: a redirect's address from a configuration
// server and the domain the hosting page reports. None of it may bring a control character
// into the log (a line break would forge a line such as "json_loaded", an escape sequence
// would reach the terminal); it stands there written out as \xNN.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_fixture.h"
#include "engine/log_text.h"
#include "http_test_support.h"

namespace corvina::ads_test {
namespace {

const Hosts kHosts;

/// The log lines holding a control character, DEL or a byte outside ASCII.
std::vector<std::string> raw_lines(const std::vector<std::string>& lines) {
  std::vector<std::string> raw;
  for (const std::string& line : lines)
    for (char c : line) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte >= 0x7F) {
        raw.push_back(loggable(line, line.size()));
        break;
      }
    }
  return raw;
}

struct OutsideText {
  const char* name;
  std::string text;
  /// How it stands in the log line.
  std::string written;
};

void PrintTo(const OutsideText& c, std::ostream* os) {
  *os << c.name;
}

const OutsideText kTexts[] = {
    {"ForgedLine", "https://elsewhere.test/x\njson_loaded", "x\\x0ajson_loaded"},
    {"CarriageReturn", "https://elsewhere.test/x\rjson_loaded", "x\\x0djson_loaded"},
    {"TerminalEscape", "https://elsewhere.test/\x1b[2J\x1b]0;owned\x07",
     "\\x1b[2J\\x1b]0;owned\\x07"},
    {"NotAscii", "https://elsewhere.test/caf\xc3\xa9", "caf\\xc3\\xa9"},
};

CannedAnswer redirect(std::string location) {
  CannedAnswer a;
  a.status = 302;
  a.location = std::move(location);
  return a;
}

class OutsideTextInTheLog : public AdsTest, public ::testing::WithParamInterface<OutsideText> {};

TEST_P(OutsideTextInTheLog, ARedirectAddressOnTheWebIsWrittenOut) {
  canned.answer(kHosts.web_first_try(), redirect(GetParam().text));
  launch(PlatformKind::web);
  EXPECT_FALSE(Global::ad_json_loaded());
  EXPECT_EQ(raw_lines(platform().log_lines()), std::vector<std::string>{});
  EXPECT_TRUE(log_lines_with("json_loaded").size() <= 1u);
  for (const std::string& line : platform().log_lines()) EXPECT_NE(line, "json_loaded");
  const std::vector<std::string> lines = log_lines_with("reply refused (redirect from");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(GetParam().written), std::string::npos) << lines[0];
}

TEST_P(OutsideTextInTheLog, ARedirectAddressOnAndroidIsWrittenOut) {
  canned.answer(kHosts.mobile(), redirect(GetParam().text));
  launch(PlatformKind::android);
  EXPECT_FALSE(Global::ad_ready);
  EXPECT_EQ(raw_lines(platform().log_lines()), std::vector<std::string>{});
  for (const std::string& line : platform().log_lines()) EXPECT_NE(line, "json_loaded");
  const std::vector<std::string> lines = log_lines_with("reply refused (redirect from");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(GetParam().written), std::string::npos) << lines[0];
}

TEST_P(OutsideTextInTheLog, ThePageDomainIsWrittenOut) {
  canned.answer(kHosts.web_first_try(), 200, R"([{"gd_websites": "games.corvina.example"}])");
  launch(PlatformKind::web);
  global().vessa_call(GetParam().text);
  EXPECT_EQ(Global::website_name, GetParam().text) << "the game keeps the domain as it came";
  global().play_web_ad();
  EXPECT_EQ(raw_lines(platform().log_lines()), std::vector<std::string>{});
  for (const char* prefix : {"domain_name", "web_name..."}) {
    const std::vector<std::string> lines = log_lines_with(prefix);
    ASSERT_EQ(lines.size(), 1u) << prefix;
    EXPECT_NE(lines[0].find(GetParam().written), std::string::npos) << lines[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, OutsideTextInTheLog, ::testing::ValuesIn(kTexts), CaseName());

struct LoggableCase {
  const char* name;
  std::string text;
  size_t max_chars;
  std::string want;
};

void PrintTo(const LoggableCase& c, std::ostream* os) {
  *os << c.name;
}

class Loggable : public ::testing::TestWithParam<LoggableCase> {};

TEST_P(Loggable, WritesOutWhatCouldHarmALine) {
  EXPECT_EQ(loggable(GetParam().text, GetParam().max_chars), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Loggable,
    ::testing::Values(LoggableCase{"PlainTextStays", "a.example/x?y='z'", 120, "a.example/x?y='z'"},
                      LoggableCase{"LineBreak", "a\nb", 120, "a\\x0ab"},
                      LoggableCase{"NulAndDel", std::string("a\0b\x7f", 4), 120, "a\\x00b\\x7f"},
                      LoggableCase{"LongIsCut", "abcdef", 3, "abc..."},
                      LoggableCase{"CutCountsTheTextNotTheEscapes", "\n\n\n\n", 2, "\\x0a\\x0a..."},
                      LoggableCase{"ExactLengthIsNotCut", "abc", 3, "abc"}),
    CaseName());

}  // namespace
}  // namespace corvina::ads_test
