// The strtod-based reader must take and refuse exactly what std::from_chars does, with the same
// values, so that script numbers read the same in the web build as natively.

#include "engine/decimal_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "tests/support/case_names.h"

namespace corvina {
namespace {

struct DecimalCase {
  const char* name;
  const char* text;
};

using test_support::PrintTo;

const DecimalCase kCases[] = {
    {"Whole", "42"},
    {"Fraction", "0.25"},
    {"Negative", "-3.5"},
    {"Exponent", "1e3"},
    {"NegativeExponent", "2.5E-2"},
    {"LeadingDot", ".5"},
    {"TrailingDot", "5."},
    {"Infinity", "inf"},
    {"NotANumber", "nan"},
    {"Empty", ""},
    {"MinusOnly", "-"},
    {"PlusSign", "+1"},
    {"LeadingSpace", " 1"},
    {"TrailingSpace", "1 "},
    {"TrailingLetters", "1.5s"},
    {"Hexadecimal", "0x10"},
    {"NegativeHexadecimal", "-0x1p3"},
    {"DoubleMinus", "--1"},
    {"TooLargeForFloat", "1e39"},
    {"TooLargeForDouble", "1e309"},
    {"Word", "fast"},
};

class DecimalText : public ::testing::TestWithParam<DecimalCase> {};

// The reader's answer for `text` against from_chars' (natively, where it has the floating-point
// overloads): the same text taken or refused, the same value (NaN as NaN).
template <class Number, class Reader>
void expect_as_from_chars(const std::string& text, Reader read) {
  Number expected = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
  const bool takes = ec == std::errc() && end == text.data() + text.size();
  const std::optional<Number> got = read(text);
  ASSERT_EQ(got.has_value(), takes);
  if (!takes) return;
  if (std::isnan(expected))
    EXPECT_TRUE(std::isnan(*got));
  else
    EXPECT_EQ(*got, expected);
}

TEST_P(DecimalText, DoubleAgreesWithFromChars) {
  expect_as_from_chars<double>(GetParam().text,
                               [](const std::string& t) { return parse_double(t); });
}

TEST_P(DecimalText, FloatAgreesWithFromChars) {
  expect_as_from_chars<float>(GetParam().text, [](const std::string& t) { return parse_float(t); });
}

INSTANTIATE_TEST_SUITE_P(Texts, DecimalText, ::testing::ValuesIn(kCases), test_support::CaseName{});

TEST(DecimalTextValue, FloatIsRoundedOnceNotThroughDouble) {
  // Halfway between two floats after rounding to double first, but not before.
  const char* text = "1.00000005960464477550";
  float expected = 0;
  std::from_chars(text, text + std::char_traits<char>::length(text), expected);
  EXPECT_EQ(parse_float(text), expected);
}

}  // namespace
}  // namespace corvina
