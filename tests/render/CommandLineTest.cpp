// The front end from the command line: --screenshot draws the headless runner's last frame offscreen
// into a PNG with no display; the windowed game runs on SDL's dummy driver.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace {

int Velmora(const std::string& args) {
  const char* bin = std::getenv("VELMORA_BIN");
  if (!bin || !*bin) bin = VELMORA_BIN_PATH;
  int status = std::system(("'" + std::string(bin) + "' " + args + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class CommandLine : public ::testing::Test {
 protected:
  // No display: the screenshot must not need one.
  CommandLine() : display_("DISPLAY", std::nullopt), wayland_("WAYLAND_DISPLAY", std::nullopt) {}
  std::string Args(const std::string& more) const {
    return "--data-dir '" + dir.path().string() + "' " + more;
  }

  ScopedEnv display_, wayland_;
  TempDir dir;
};

TEST_F(CommandLine, WritesAPngOfTheScreenAfterTheScript) {
  auto png = dir / "shot.png";
  std::ofstream(dir / "script.txt") << "frames 3\nexpect frame == 3\n";
  ASSERT_EQ(Velmora(Args("--screenshot '" + png.string() + "' --frames 2 --script '" +
                         (dir / "script.txt").string() + "'")),
            0);
  SDL_Surface* s = IMG_Load(png.string().c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 1080);
  EXPECT_EQ(s->h, 1920);
  SDL_FreeSurface(s);
}

TEST_F(CommandLine, AFrameThatCannotBeWrittenIsAFailure) {
  EXPECT_EQ(Velmora(Args("--screenshot '" + (dir / "no/such/folder/shot.png").string() + "' --frames 1")), 1);
  // A failed expect is still reported as such, picture or not.
  std::ofstream(dir / "script.txt") << "expect frame == 99\n";
  auto png = dir / "shot.png";
  EXPECT_EQ(
      Velmora(Args("--screenshot '" + png.string() + "' --script '" + (dir / "script.txt").string() + "'")),
      1);
}

TEST_F(CommandLine, TheWindowProbeSaysNoWithoutADisplay) {
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  EXPECT_EQ(Velmora("--has-window"), 1);
}

// The windowed game's loop, on a window nobody sees, for a few frames; silent without a sound device.
TEST_F(CommandLine, TheWindowedGameRunsItsFramesAndQuits) {
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy"), audio("SDL_AUDIODRIVER", "dummy");
  EXPECT_EQ(Velmora(Args("--frames 5")), 0);
  // Scripts and dumps are the headless runner's.
  EXPECT_EQ(Velmora(Args("--frames 5 --script '" + (dir / "none.txt").string() + "'")), 2);
}

}  // namespace
