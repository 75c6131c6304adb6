// The board played with the mouse in the windowed game, on SDL's dummy video driver: mouse events
// queued as a desktop sends them (window coordinates, from the top left) go through the window and
// the windowed game's frames to the buttons and the planes, in the window as opened and after a
// resize to another shape. A fresh game: the new-player guide is on, and buying and merging two
// planes of a level are what it allows.
#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "RealGame.h"
#include "app/WindowedGame.h"
#include "data/GameGlobalData.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/PlaneMTarget.h"
#include "engine/device/DesktopBridge.h"
#include "engine/store/PreferenceStore.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenPoint.h"

using rendertest::kMainView;
using rendertest::kTopBanner;

namespace {

struct WindowCase {
  const char* name;
  glm::ivec2 resizeTo;  // none: the size the window opens with
  friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

class WindowedPlay : public ::testing::TestWithParam<WindowCase> {
 protected:
  WindowedPlay() : game("en", false) {
    std::string error;
    window = engine::render::Window::Open("test", error);
    if (window) play = std::make_unique<app::WindowedGame>(*window, game.host);
  }
  ~WindowedPlay() override {
    game.host.Quit();  // before the window and what draws into it go
  }

  void Frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) {
      clock += dt;
      play->Frame(dt, clock);
    }
  }

  // Where a screen pixel (from the bottom left) is in the window's own coordinates.
  glm::ivec2 InWindow(glm::vec2 screen) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(SDL_RenderGetWindow(window->renderer()), &ww, &wh);
    glm::vec2 px = window->pixelSize();
    return glm::ivec2(glm::round(glm::vec2(screen.x * ww / px.x, (px.y - screen.y) * wh / px.y)));
  }
  glm::ivec2 WindowPointOf(const std::string& path) {
    auto at = engine::ScreenCenterOf(game.Get(path));
    if (!at) throw std::runtime_error(path + " is off the screen");
    return InWindow(*at);
  }
  static void Mouse(Uint32 type, glm::ivec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = at.x;
      e.motion.y = at.y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = at.x;
      e.button.y = at.y;
    }
    SDL_PushEvent(&e);
  }

  void Click(const std::string& path) {
    glm::ivec2 at = WindowPointOf(path);
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, at);
    Frames(1);
  }
  // Presses on one object, moves over several frames to the other and lets go there.
  void Drag(const std::string& from, const std::string& to) {
    glm::ivec2 a = WindowPointOf(from), b = WindowPointOf(to);
    Mouse(SDL_MOUSEBUTTONDOWN, a);
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
      Mouse(SDL_MOUSEMOTION, a + (b - a) * i / 8);
      Frames(1);
    }
    Mouse(SDL_MOUSEBUTTONUP, b);
    Frames(1);
  }

  std::string GoldText() {
    return game.Get(std::string(kTopBanner) + "/bar/gold/txt_gold").GetComponent<engine::Label>()->text();
  }

  ScopedEnv video_{"SDL_VIDEODRIVER", "dummy"}, audio_{"SDL_AUDIODRIVER", "dummy"};
  rendertest::RealGame game;
  std::unique_ptr<engine::render::Window> window;
  std::unique_ptr<app::WindowedGame> play;
  double clock = rendertest::RealGame::kStart;
};

TEST_P(WindowedPlay, BuyDragToMergeAndTheGoldRises) {
  ASSERT_TRUE(play);
  ASSERT_TRUE(game.UpToMainScreen([&] { Frames(1); }));
  if (glm::ivec2 size = GetParam().resizeTo; size.x > 0) {
    SDL_SetWindowSize(SDL_RenderGetWindow(window->renderer()), size.x, size.y);
    Frames(2);
    ASSERT_EQ(window->pixelSize(), size);
  }
  // The game's screen is the window's drawing area.
  glm::ivec2 px = window->pixelSize();
  ASSERT_EQ(game.host.runtime().Get<engine::Screen>().size(), glm::vec2(px));

  // Buying puts a second plane 1 on the next slot and takes its price.
  const double gold = GameGlobalData::gold;
  Click(std::string(kMainView) + "/btn_buy");
  ASSERT_TRUE(game.Find("LayerUI_70/place_1/plane_1")) << "the buy button did not take the click";
  EXPECT_NEAR(GameGlobalData::gold, gold - 100, 5);

  // Dragged onto the first, the two make a plane 2 on the first one's slot.
  Drag("LayerUI_70/place_1/plane_1", "LayerUI_70/place_0/plane_1");
  Frames(30);
  EXPECT_TRUE(game.Find("LayerUI_70/place_0/plane_2")) << "no merge";
  EXPECT_FALSE(game.Find("LayerUI_70/place_1/plane_1"));
  EXPECT_FALSE(game.Find("LayerUI_70/place_0/plane_1"));

  // The plane 2 earns: after more than its interval the balance and its label have grown.
  const double merged = GameGlobalData::gold;
  const std::string label = GoldText();
  Frames(60, 0.1);
  EXPECT_GT(GameGlobalData::gold, merged + 20);
  EXPECT_NE(GoldText(), label);
}

// The native side asks the game to end: the windowed loop saves, then quits a tenth of a second
// later as if the window had been closed (RunWindowed then ends with 0).
class WindowedClose : public WindowedPlay {};

TEST_F(WindowedClose, TheGameClosingItselfSavesAndEndsTheWindowedLoop) {
  ASSERT_TRUE(play);
  ASSERT_TRUE(game.UpToMainScreen([&] { Frames(1); }));
  auto& rt = game.host.runtime();
  auto& store = rt.Get<engine::PreferenceStore>();
  const std::string before = store.GetString("GameGold", "");
  GameGlobalData::gold = 4321;
  rt.Get<engine::device::DesktopBridge>().SendMessage("CloseGame", "");
  Frames(1);
  // The board may have earned in that frame before the save.
  EXPECT_GE(GameGlobalData::gold, 4321);
  EXPECT_EQ(store.GetString("GameGold", ""), engine::GeneralText(GameGlobalData::gold)) << "saved first";
  EXPECT_NE(store.GetString("GameGold", ""), before);
  EXPECT_FALSE(play->quit());
  int frames = 1;
  for (; !play->quit() && frames < 60; ++frames) Frames(1);
  EXPECT_TRUE(play->quit());
  EXPECT_GE(frames, 6) << "a tenth of a second after the save";
  EXPECT_LE(frames, 8);
  EXPECT_FALSE(play->Frame(1.0 / 60.0, clock)) << "a quitting game steps no more";
}

// The window's frames at 144 Hz, shorter than the board's tick: the first plane's earnings and its
// clock together account for every second of game time that passed.
using WindowedFrameRate = WindowedPlay;

TEST_F(WindowedFrameRate, AtAHundredFortyFourHertzTheBoardEarnsByGameTime) {
  ASSERT_TRUE(play);
  ASSERT_TRUE(game.UpToMainScreen([&] { Frames(1); }));
  auto* plane = MergeSystem::Instance().GetAllPlaces().at(0)->GetTarget<PlaneMTarget>();
  ASSERT_NE(plane, nullptr);
  const double interval = plane->data.earningDistance;
  const double each = plane->data.EarningValue() * interval;
  const double gold = GameGlobalData::gold, clockBefore = plane->curTime();
  const double timeBefore = game.host.runtime().time().time();

  // Twelve seconds: more than two of the plane's intervals, and every frame is drawn.
  Frames(12 * 144, 1.0 / 144);
  const double passed = game.host.runtime().time().time() - timeBefore;
  ASSERT_NEAR(passed, 12, 1e-3);
  const double payouts = (GameGlobalData::gold - gold) / each;
  EXPECT_DOUBLE_EQ(payouts, std::round(payouts)) << "only the plane's payouts moved the gold";
  EXPECT_NEAR(clockBefore + passed, payouts * interval + plane->curTime(), MergeSystem::kTickSeconds)
      << payouts << " payouts in " << passed << " s of game time";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowedPlay,
                         ::testing::Values(WindowCase{"AsOpened", {0, 0}},
                                           WindowCase{"ResizedWide", {900, 700}}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
