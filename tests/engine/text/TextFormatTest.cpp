/*
 * Checks the filling of numbered placeholders in two forms that share one syntax. Format is
 * lenient: it leaves a placeholder it cannot fill as written and logs it. FormatStrict throws
 * std::invalid_argument quoting the format and logs nothing, and FormatListStrict also applies
 * limits set by the caller. Valid formats must give the same text in both forms.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"

namespace {

TEST(TextFormat, PlaceholdersAndFormats) {
  struct Case {
    std::string got, want;
  };
  // The d count is a minimum number of digits, not counting the sign: -7 with D3 gives -007, and
  // 123 with d2 is not cut. Pattern letters work in either case, doubled braces stand for single
  // ones, and the tie 2.25 goes to the even digit, 2.2.
  const Case cases[] = {
      {engine::Format("第{0}关", 12), "第12关"},
      {engine::Format("{0}:{1}", engine::Format("{0:d2}", 4), engine::Format("{0:d2}", 0)), "04:00"},
      {engine::Format("{1} of {0}, {1} again", 3, "two"), "two of 3, two again"},
      {engine::Format("{0:d2}", 123), "123"},
      {engine::Format("{0:D3}", -7), "-007"},
      {engine::Format("{0}", 1.5), "1.5"},
      {engine::Format("{0}", 0.1f), "0.1"},
      {engine::Format("{0}", 2.0), "2"},
      {engine::Format("{0:f1}", 2.25), "2.2"},
      {engine::Format("{0:F2}", 3), "3.00"},
      {engine::Format("{0:n0}", 1234567), "1,234,567"},
      {engine::Format("{0:n1}", -1234.56), "-1,234.6"},
      {engine::Format("{{0}} is {0}", true), "{0} is True"},
      {engine::Format("no placeholders"), "no placeholders"},
      {engine::Format("消灭数量({0}/{1})", 3, 10), "消灭数量(3/10)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(TextFormat, ABadPlaceholderStaysAsWrittenAndIsLogged) {
  engine::log::LogCapture capture;
  // Only argument 0 exists, so {0} is filled and {1} stays; one bad placeholder does not spoil the
  // others.
  EXPECT_EQ(engine::Format("{0} and {1}", 5), "5 and {1}");
  EXPECT_TRUE(capture.Contains("{1}"));
  EXPECT_EQ(engine::Format("{0:d2}", "text"), "{0:d2}") << "an integer format on a text";
  EXPECT_EQ(engine::Format("{0:d2}", 1.5), "{0:d2}") << "d is for whole numbers";
  EXPECT_EQ(engine::Format("{x} {0:q}", 1), "{x} {0:q}");
  EXPECT_EQ(engine::Format("open { brace", 1), "open { brace");
}

TEST(TextFormat, StrictFillsWhatTheLenientFormFillsAndLogsNothing) {
  // These reach the edges of what strict accepts: escaped braces right beside a placeholder, a
  // missing or zero count, an empty pattern, the largest count of 99 and an empty format.
  const std::string formats[] = {"{0}:{1:d2}",
                                 "{{{0}}} and }}{{",
                                 "{1:D}{1:d0}{1:}",
                                 "{2:f1} {2:N1} {0:F0}",
                                 "{0:d99}",
                                 "no placeholders",
                                 ""};
  for (const auto& format : formats) {
    engine::log::LogCapture log;
    std::string want = engine::Format(format, 5, 7, 1234.25);
    // Whatever the lenient call may have logged is dropped, so the check below concerns the strict
    // call alone.
    log.Clear();
    EXPECT_EQ(engine::FormatStrict(format, 5, 7, 1234.25), want) << format;
    EXPECT_TRUE(log.messages().empty()) << format;
  }
}

TEST(TextFormat, StrictThrowsQuotingAMalformedFormat) {
  const std::pair<const char*, const char*> cases[] = {
      {"{3}", "no such argument"},
      {"{x}", "a name for an index"},
      {"{}", "no index"},
      {"{-1}", "a negative index"},
      {"{0 }", "a space after the index"},
      {"{0:q}", "no such pattern"},
      {"{1:d2}", "an integer pattern on a text"},
      {"{2:d2}", "an integer pattern on a number that is not whole"},
      {"{0:d-2}", "a signed count, which the lenient form takes"},
      {"{0:d+2}", "a signed count"},
      {"{0:d2x}", "a count that is not all digits"},
      {"{0:d100}", "a count too large"},
      {"{0:d2:x}", "a second colon"},
      {"open { brace", "an unclosed brace"},
      {"close } brace", "a lone closing brace"},
      {"{{0}", "a lone closing brace after an escaped one"},
      {"{0}}", "a lone closing brace after a placeholder"},
  };
  for (auto [format, why] : cases) {
    SCOPED_TRACE(why);
    engine::log::LogCapture log;
    try {
      // The three arguments are an int, a text and a fraction, so the index in a format also picks
      // the type it is tried on, and {3} is the first index without an argument.
      engine::FormatStrict(format, 5, "text", 1.5);
      ADD_FAILURE() << "no throw for " << format;
    } catch (const std::invalid_argument& e) {
      // The message must hold the whole format in quotes, so that a bad text can be found among
      // many.
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + format + "\""), std::string::npos) << e.what();
    }
    EXPECT_TRUE(log.messages().empty()) << format;
  }
}

TEST(TextFormat, StrictKeepsWithinTheCallersLimits) {
  const engine::FormatLimits wholeNumbers{.kinds = "d", .maxCount = 3};
  // D3 gives 007 and the plain d adds 7, making 0077. A count equal to maxCount is allowed, and
  // the limit on kinds ignores the letter's case.
  EXPECT_EQ(engine::FormatListStrict("{0:D3}{0:d}", {7}, wholeNumbers), "0077");
  // The first format exceeds the largest count by one; the other two use kinds outside the
  // permitted "d".
  for (const char* format : {"{0:d4}", "{0:f1}", "{0:n0}"})
    EXPECT_THROW(engine::FormatListStrict(format, {7}, wholeNumbers), std::invalid_argument) << format;
}

}  // namespace
