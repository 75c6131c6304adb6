// The real game's main screen drawn offscreen is all art: the renderer stood in for no picture, and
// the buy button is drawn in its own colours, not left as the sky. One picture made to lack its art
// is then counted in every frame and named in the log once.
#include <algorithm>
#include <string>

#include "RealGame.h"
#include "RenderFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

using rendertest::kBackground;
using rendertest::kMainView;

namespace {

TEST(MainScreenArt, NoPlaceholderAndTheBuyButtonIsNotTheSky) {
  rendertest::RealGame game("en_GB", true);
  ASSERT_TRUE(game.UpToMainScreen([&] { game.host.Frames(1); }));
  engine::Runtime& rt = game.host.runtime();
  glm::vec2 size = rt.Get<engine::Screen>().size();
  engine::render::Offscreen frame(static_cast<int>(size.x), static_cast<int>(size.y));
  engine::render::SceneRenderer renderer(frame.renderer());
  renderer.Draw(rt);
  EXPECT_EQ(renderer.placeholders(), 0) << "pictures without art on the main screen (the log names them)";

  engine::Object& button = game.Get(std::string(kMainView) + "/btn_buy");
  engine::render::PixelRect buy = rendertest::ScreenRect(rt, button);
  ASSERT_GT(buy.w * buy.h, 0);
  // Only the corners of its rounded shape may let the sky through.
  int sky = rendertest::Count(frame, buy, [](glm::u8vec4 p) { return rendertest::Near(p, kBackground, 6); });
  EXPECT_LT(sky, buy.w * buy.h / 10) << "of " << buy.w * buy.h << " pixels";

  auto* image = button.GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  engine::Sprite missing = image->sprite();
  missing.name = "no_such_picture";
  image->SetSprite(missing);
  engine::log::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    renderer.Draw(rt);
    EXPECT_EQ(renderer.placeholders(), 1);
  }
  // Its name is logged once, not every frame.
  auto said = log.messages();
  EXPECT_EQ(
      std::count_if(said.begin(), said.end(),
                    [](const std::string& m) { return m.find("no_such_picture") != std::string::npos; }),
      1);
}

}  // namespace
