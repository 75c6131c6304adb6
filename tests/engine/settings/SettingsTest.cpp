/*
 * Checks how a setting is looked up: first in an environment variable, then in the parsed JSON,
 * then in the default the caller passes. The type of that default decides which type is wanted,
 * and a value that does not fit is logged by name and passed over. Most tests parse a shared text
 * directly; the last ones go through Load and the Runtime with a real settings.json.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/settings/DataDir.h"
#include "engine/settings/Settings.h"
#include "support/TempDir.h"

using engine::Settings;

namespace {

// Holds one value of each JSON kind under test. "whole" is written as an integer to show that it
// can be read as a double, and the key text is what the log checks search for.
const char* kFile =
    R"({"dataUrl": "https://data.example/", "adFill": 0.75, "adRetries": 3, "adTestMode": true,
  "adAppKey": "s3cr3t-key", "whole": 2})";

TEST(Settings, FileValuesByType) {
  auto s = Settings::Parse(kFile, "test settings");
  EXPECT_EQ(s.Get("dataUrl", ""), "https://data.example/");
  EXPECT_EQ(s.Get("adFill", 0.0), 0.75);
  EXPECT_EQ(s.Get("adRetries", 0), 3);
  EXPECT_EQ(s.Get("adTestMode", false), true);
  EXPECT_EQ(s.Get("whole", 0.0), 2.0) << "an integer is a number";
  EXPECT_EQ(s.Get("absent", "fallback"), "fallback");
  EXPECT_EQ(s.Get("absent", 9), 9);
  EXPECT_EQ(Settings().Get("dataUrl", "none"), "none");
}

TEST(Settings, AValueOfTheWrongTypeIsReportedByKeyAndGivesTheDefault) {
  auto s = Settings::Parse(kFile, "test settings");
  engine::log::LogCapture log;
  // The int default asks for an int, so 0.75 is refused rather than cut to 0.
  EXPECT_EQ(s.Get("adFill", 1), 1) << "0.75 is no int";
  EXPECT_EQ(s.Get("adRetries", false), false);
  EXPECT_EQ(s.Get("adAppKey", 0), 0);
  EXPECT_TRUE(log.Contains("setting adFill in test settings is not an int"));
  EXPECT_TRUE(log.Contains("adAppKey"));
  EXPECT_FALSE(log.Contains("s3cr3t")) << "values are never logged";
}

TEST(Settings, TheEnvironmentOverridesTheFile) {
  auto s = Settings::Parse(kFile, "test settings");
  ScopedEnv url("VELMORA_DATA_URL", "http://127.0.0.1:8080/");
  ScopedEnv fill("VELMORA_AD_FILL", "0.5");
  ScopedEnv retries("VELMORA_AD_RETRIES", "5");
  ScopedEnv mode("VELMORA_AD_TEST_MODE", "0");
  ScopedEnv named("CUSTOM_KEY", "from-env");
  EXPECT_EQ(s.Get("dataUrl", ""), "http://127.0.0.1:8080/");
  EXPECT_EQ(s.Get("adFill", 0.0), 0.5);
  EXPECT_EQ(s.Get("adRetries", 0), 5);
  EXPECT_EQ(s.Get("adTestMode", true), false);
  EXPECT_EQ(s.Get("adAppKey", "", "CUSTOM_KEY"), "from-env");
  // The third argument names the variable to read, so a key that is in neither the file nor the
  // environment under its own name still gets a value.
  EXPECT_EQ(s.Get("unknownInFile", 0.0, "VELMORA_AD_FILL"), 0.5);
}

TEST(Settings, AnEnvironmentValueThatDoesNotParseIsIgnored) {
  auto s = Settings::Parse(kFile, "test settings");
  // The text begins with a valid number, so a parser that stopped at the first bad character would
  // return 5. The whole text must parse; here the lookup falls back to the file's 3.
  ScopedEnv retries("VELMORA_AD_RETRIES", "5x-s3cr3t");
  ScopedEnv mode("VELMORA_AD_TEST_MODE", "maybe");
  ScopedEnv url("VELMORA_DATA_URL", "");
  engine::log::LogCapture log;
  EXPECT_EQ(s.Get("adRetries", 0), 3);
  EXPECT_EQ(s.Get("adTestMode", false), true);
  EXPECT_EQ(s.Get("dataUrl", "x"), "") << "an empty string is a string";
  EXPECT_TRUE(log.Contains("$VELMORA_AD_RETRIES is not an int"));
  EXPECT_FALSE(log.Contains("s3cr3t"));
}

// A new word starts at a capital after a small letter or digit, and a dot or dash also becomes an
// underscore. A run of capitals stays one word, so dataURL and dataUrl share a variable, and a
// leading capital adds no underscore.
TEST(Settings, EnvironmentNamesOfKeys) {
  const std::pair<const char*, const char*> cases[] = {
      {"dataUrl", "VELMORA_DATA_URL"},          {"adAppKey", "VELMORA_AD_APP_KEY"},
      {"dataURL", "VELMORA_DATA_URL"},          {"ad2Fill", "VELMORA_AD2_FILL"},
      {"ad.fill-rate", "VELMORA_AD_FILL_RATE"}, {"Mode", "VELMORA_MODE"},
  };
  for (auto [key, env] : cases) EXPECT_EQ(Settings::EnvName(key), env) << key;
}

TEST(Settings, AMalformedFileIsReportedAndTheDefaultsAreUsed) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n  \"dataUrl\": \"https://x/\",\n  \"adAppKey\": \"s3cr3t", "is not valid JSON (line 3, column"},
      {"[1, 2]", "is not a JSON object"},
      {"", "is not valid JSON"},
  };
  for (auto [text, why] : cases) {
    TempDir dir;
    { std::ofstream(dir / "settings.json") << text; }
    engine::log::LogCapture log;
    auto s = Settings::Load(dir / "settings.json");
    EXPECT_EQ(s.Get("dataUrl", "default"), "default") << text;
    EXPECT_TRUE(log.Contains((dir / "settings.json").string() + " " + why)) << text;
    EXPECT_FALSE(log.Contains("s3cr3t"));
  }
}

TEST(Settings, AMissingFileIsNoError) {
  TempDir dir;
  engine::log::LogCapture log;
  auto s = Settings::Load(dir / "settings.json");
  EXPECT_EQ(s.Get("dataUrl", "default"), "default");
  EXPECT_TRUE(log.messages().empty());
}

TEST(Settings, TheRunsSettingsAreReadFromTheDataDirectory) {
  TempDir dir;
  { std::ofstream(dir / "settings.json") << kFile; }
  engine::SetDataDir(dir.path());
  {
    // The Runtime lives entirely between setting and clearing the data folder, so its settings are
    // looked up in this test's folder.
    engine::Runtime rt;
    EXPECT_EQ(rt.Get<Settings>().Get("adRetries", 0), 3);
  }
  engine::SetDataDir({});
}

}  // namespace
