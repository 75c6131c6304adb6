// The sprite check on a fixture tree (tests/tools/sprite_fixture): a template, a frame list and a
// sprite set name pictures with and without a PNG; the tables and the engine's test templates are
// not templates the game shows. The check names each missing picture with the file that names it,
// and passes once every picture is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/RunCommand.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixture = fs::path(VELMORA_SOURCE_DIR) / "tests/tools/sprite_fixture";

CommandRun RunCheck(const fs::path& assets) {
  return RunCommand(std::string("\"") + VELMORA_SPRITE_CHECK + "\" \"" + assets.string() + "\"");
}

TEST(SpriteCheck, NamesEveryMissingPictureAndWhoNamesIt) {
  CommandRun run = RunCheck(kFixture);
  EXPECT_EQ(run.status, 1) << run.output;
  for (const char* line :
       {"missing picture Sprites/no_art.png, named by ui_fixture.json",
        "missing picture Sprites/frame_without_art.png, named by ui_fixture.json",
        "missing picture Sprites/set_without_art.png, named by Sprite/sprites_fixture.json", "3 missing"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  for (const char* name : {"has_art.png", "test_only_picture", "table_value"})
    EXPECT_EQ(run.output.find(name), std::string::npos) << name << "\n" << run.output;
}

TEST(SpriteCheck, PassesOnceEveryPictureIsThere) {
  fs::path dir = fs::temp_directory_path() / ("velmora_sprites_" + std::to_string(std::random_device()()));
  fs::copy(kFixture, dir, fs::copy_options::recursive);
  for (const char* name : {"no_art", "frame_without_art", "set_without_art"})
    fs::copy_file(dir / "Sprites/has_art.png", dir / "Sprites" / (std::string(name) + ".png"));
  CommandRun run = RunCheck(dir);
  EXPECT_EQ(run.status, 0) << run.output;
  // An empty file is no picture.
  std::ofstream(dir / "Sprites/no_art.png", std::ios::trunc).close();
  run = RunCheck(dir);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("missing picture Sprites/no_art.png"), std::string::npos) << run.output;
  fs::remove_all(dir);
}

TEST(SpriteCheck, ABrokenTemplateIsNamed) {
  fs::path dir = fs::temp_directory_path() / ("velmora_sprites_" + std::to_string(std::random_device()()));
  fs::create_directories(dir);
  std::ofstream(dir / "ui_broken.json") << "{\"name\": ";
  CommandRun run = RunCheck(dir);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("ui_broken.json: not valid JSON"), std::string::npos) << run.output;
  fs::remove_all(dir);
}

}  // namespace
