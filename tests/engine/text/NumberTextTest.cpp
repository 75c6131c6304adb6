/*
 * Pins down the exact text produced for floats and doubles, and which texts are accepted as
 * numbers. The tables concentrate on the limits where the form changes, on rounding and on signed
 * zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/NumberText.h"

namespace {

// Floats show at most 7 significant digits. The exponent form starts at 1e7, so 9999999 is still
// written out, and below 0.0001; the exponent has at least two digits. Negative zero loses its
// sign.
TEST(NumberText, GeneralTextOfFloats) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {1.0f, "1"},
      {-1.5f, "-1.5"},
      {0.1f, "0.1"},
      {999.5f, "999.5"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {1e7f, "1E+07"},
      {12345678.0f, "1.234568E+07"},
      {-12345678.0f, "-1.234568E+07"},
      {3.4028235e38f, "3.402823E+38"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1.0f / 3.0f, "0.3333333"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(engine::GeneralText(v), text) << text;
}

// Doubles show at most 15 significant digits and change to the exponent form at 1e15, so
// 123456789012345 is still written out in full.
TEST(NumberText, GeneralTextOfDoubles) {
  const std::pair<double, const char*> cases[] = {
      {0.0, "0"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.333333333333333"},
      {1700000000.0, "1700000000"},
      {1700000000.25, "1700000000.25"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {2.5e15, "2.5E+15"},
      {-1234567890123456.0, "-1.23456789012346E+15"},
      {1e100, "1E+100"},
      {0.00001, "1E-05"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(engine::GeneralText(v), text) << text;
}

// Rounding works on the exact binary value: 0.05 is stored slightly above itself and gives 0.1,
// while -1.25 is an exact tie and goes to the even digit, -1.2. A result that rounds to zero drops
// its minus sign.
TEST(NumberText, FixedText) {
  const std::tuple<double, int, const char*> cases[] = {
      {1.5, 3, "1.500"},     {123.45, 2, "123.45"}, {0.05, 1, "0.1"}, {-1.25, 1, "-1.2"},
      {-0.0001, 3, "0.000"}, {-0.0, 1, "0.0"},      {2.0, 0, "2"},    {1e20, 1, "100000000000000000000.0"},
  };
  for (auto [v, decimals, text] : cases) EXPECT_EQ(engine::FixedText(v, decimals), text) << text;
}

TEST(NumberText, ParsingTakesDecimalNumbersOnly) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"1.5", 1.5},
      {"-2", -2.0},
      {"+3", 3.0},
      {" 4.25 ", 4.25},
      {".5", 0.5},
      {"1e3", 1000.0},
      {"1E-2", 0.01},
      {"", std::nullopt},
      {"1,5", std::nullopt},
      {"1.5K", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x10", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"1e999", std::nullopt},
  };
  for (auto [text, value] : cases) {
    // Comparing optionals checks both outcomes at once: nullopt equals only nullopt, so a rejected
    // text cannot pass as 0.
    EXPECT_EQ(engine::ParseDouble(text), value) << text;
    auto f = engine::ParseFloat(text);
    if (value && std::abs(*value) < 1e38)
      EXPECT_EQ(f, static_cast<float>(*value)) << text;
    else
      EXPECT_FALSE(f) << text;
  }
}

}  // namespace
