// The manual page (packaging/corvina.6) and `corvina --help` describe the same options, each
// with the same kind of value.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "app/options.h"
#include "corvina_paths.h"
#include "corvina_version.h"

namespace corvina {
namespace {

using OptionList = std::map<std::string, std::string>;  // option -> its value's name

// "  --scene FILE       the scene file ..." lines of the usage text.
OptionList usage_options() {
  OptionList options;
  std::istringstream lines(kUsage);
  const std::regex line(R"(^  (--[a-z-]+)(?: ([A-Z]+))?  )");
  for (std::string text; std::getline(lines, text);) {
    std::smatch m;
    if (std::regex_search(text, m, line)) options[m[1]] = m[2];
  }
  return options;
}

// ".B \-\-verbose" and ".BI \-\-scene " FILE"" lines right after ".TP" in the manual's
// OPTIONS section.
OptionList manual_options(const std::string& page) {
  OptionList options;
  const size_t start = page.find("\n.SH OPTIONS\n");
  if (start == std::string::npos) return options;
  const size_t end = page.find("\n.SH ", start + 1);
  std::istringstream lines(page.substr(start, end - start));
  const std::regex item(R"re(^\.BI? ((?:\\-)+[a-z\\-]+)(?: " ([A-Z]+)")?$)re");
  bool after_tp = false;
  for (std::string text; std::getline(lines, text);) {
    std::smatch m;
    if (after_tp && std::regex_match(text, m, item))
      options[std::regex_replace(m[1].str(), std::regex(R"(\\-)"), "-")] = m[2];
    after_tp = text == ".TP";
  }
  return options;
}

std::string packaging_file(const char* name) {
  std::ifstream in(std::string(CORVINA_TEST_DIR) + "/../packaging/" + name);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ManualPageTest, ListsTheOptionsOfTheUsageWithTheirValues) {
  const std::string page = packaging_file("corvina.6");
  ASSERT_FALSE(page.empty()) << "no packaging/corvina.6";
  const OptionList usage = usage_options();
  ASSERT_GE(usage.size(), 10u) << "the usage text lists fewer options than the game has";
  EXPECT_EQ(manual_options(page), usage);
}

// A new version is written into the manual's header and the changelog's first entry too.
TEST(ManualPageTest, ManualAndChangelogNameTheGamesVersion) {
  EXPECT_NE(packaging_file("corvina.6").find("\n.TH CORVINA 6 "), std::string::npos);
  EXPECT_NE(packaging_file("corvina.6").find(" \"Corvina " CORVINA_VERSION "\" "),
            std::string::npos);
  EXPECT_EQ(packaging_file("changelog").rfind("corvina (" CORVINA_VERSION ") ", 0), 0u);
}

TEST(ManualPageTest, UsagePointsToTheManualAndTheInstalledDocumentation) {
  const std::string usage = kUsage;
  EXPECT_NE(usage.find("man 6 corvina"), std::string::npos);
  EXPECT_NE(usage.find("/usr/share/doc/corvina"), std::string::npos);
}

}  // namespace
}  // namespace corvina
