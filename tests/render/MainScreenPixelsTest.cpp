// The real game's main screen drawn offscreen, in English and in Chinese: the buy button, the top
// banner's balances and a plane on the board are in the frame where the object tree puts them. Each
// part is drawn once with the scene as it is and once with the part hidden (a label: made
// transparent): the pixels that change must cover enough of the part's rectangle and stay inside it.
#include <string>
#include <vector>

#include "RealGame.h"
#include "RenderFixture.h"
#include "engine/render/TextPainter.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Label.h"

using engine::render::PixelRect;
using rendertest::kMainView;
using rendertest::kTopBanner;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
// Edges may blend into the pixel next to the rectangle; beyond that, a band that must not change.
constexpr int kEdge = 2, kBand = 24;

PixelRect Grow(PixelRect r, int by) {
  return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}
bool Contains(PixelRect r, int x, int y) {
  return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

struct Language {
  const char* name;
  const char* locale;     // the LANGUAGE variable
  const char* perSecond;  // the banner's gold per second of the first plane
  friend void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }
};

class MainScreenPixels : public ::testing::TestWithParam<Language> {
 protected:
  MainScreenPixels() : game(GetParam().locale, true) {}

  engine::Runtime& rt() { return game.host.runtime(); }

  // The drawn rectangle of a world sprite: its picture's size about its pivot, at its transform.
  PixelRect SpriteRect(engine::Object& o) {
    const auto& sprite = o.GetComponent<engine::SpriteRenderer>()->sprite();
    glm::vec3 scale = o.transform().lossyScale(), at = o.transform().position();
    glm::vec2 size = sprite.size / sprite.pixelsPerUnit * glm::vec2(scale);
    glm::vec2 lo = glm::vec2(at) - size * sprite.pivot;
    glm::ivec2 a = rendertest::ScreenPixel(rt(), {lo.x, lo.y + size.y, at.z});
    glm::ivec2 b = rendertest::ScreenPixel(rt(), {lo.x + size.x, lo.y, at.z});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }

  std::vector<glm::u8vec4> DrawAndRead(PixelRect r) {
    engine::render::Offscreen frame(kWidth, kHeight);
    engine::render::SceneRenderer(frame.renderer()).Draw(rt());
    std::vector<glm::u8vec4> out;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) out.push_back(frame.Pixel(x, y));
    return out;
  }

  struct Change {
    int inside = 0;   // pixels of the rectangle that changed
    int outside = 0;  // pixels of the band around it that changed
  };
  // What `hide` changes in and around a rectangle; `show` puts it back.
  template <class Hide, class Show>
  Change Compare(PixelRect r, Hide hide, Show show) {
    PixelRect area = Grow(r, kEdge + kBand), edge = Grow(r, kEdge);
    std::vector<glm::u8vec4> shown = DrawAndRead(area);
    hide();
    std::vector<glm::u8vec4> hidden = DrawAndRead(area);
    show();
    Change c;
    for (int y = 0; y < area.h; ++y)
      for (int x = 0; x < area.w; ++x) {
        std::size_t i = static_cast<std::size_t>(y * area.w + x);
        if (shown[i] == hidden[i]) continue;
        int px = area.x + x, py = area.y + y;
        if (Contains(r, px, py))
          ++c.inside;
        else if (!Contains(edge, px, py))
          ++c.outside;
      }
    return c;
  }
  static void ExpectInFrame(PixelRect r) {
    ASSERT_GT(r.w, 0);
    ASSERT_GT(r.h, 0);
    PixelRect frame{0, 0, kWidth, kHeight};
    ASSERT_TRUE(Contains(frame, r.x, r.y) && Contains(frame, r.x + r.w - 1, r.y + r.h - 1))
        << r.x << "," << r.y << " " << r.w << "x" << r.h;
  }

  // The object's rectangle is in the frame, and hiding the object changes at least `share` of it
  // and nothing around it.
  void ExpectDrawnIn(const std::string& path, PixelRect r, double share) {
    SCOPED_TRACE(path);
    ExpectInFrame(r);
    engine::Object& o = game.Get(path);
    Change c = Compare(
        r, [&] { o.SetActive(false); }, [&] { o.SetActive(true); });
    EXPECT_GE(c.inside, static_cast<int>(share * r.w * r.h)) << "of " << r.w * r.h;
    EXPECT_EQ(c.outside, 0);
  }
  // The label says `text`, and its letters are drawn inside its box: made transparent (so that
  // the panel under it stays as it is), it changes enough pixels there and none around it.
  void ExpectLabelDrawn(const std::string& path, const std::string& text) {
    SCOPED_TRACE(path);
    auto& label = *game.Get(path).GetComponent<engine::Label>();
    EXPECT_EQ(label.text(), text);
    PixelRect r = rendertest::ScreenRect(rt(), label.object());
    ExpectInFrame(r);
    glm::vec4 colour = label.color();
    Change c = Compare(
        r, [&] { label.SetAlpha(0); }, [&] { label.SetColor(colour); });
    // One letter at these sizes inks a few hundred pixels.
    EXPECT_GE(c.inside, 150);
    EXPECT_EQ(c.outside, 0);
  }

  rendertest::RealGame game;
};

TEST_P(MainScreenPixels, TheBuyButtonTheBalancesAndAPlaneAreWhereTheTreeSaysInTheSystemLanguage) {
  {
    engine::render::Offscreen probe(8, 8);
    ASSERT_TRUE(engine::render::TextPainter(probe.renderer()).hasFont())
        << "no font with Latin, Chinese and Korean letters: run scripts/setup (fonts-wqy-microhei)";
  }
  game.GuideDone();
  ASSERT_TRUE(game.UpToMainScreen([&] { game.host.Frames(1); }));
  ASSERT_EQ(rt().Get<engine::Screen>().size(), glm::vec2(kWidth, kHeight));

  // A panel covers its whole rectangle (its price and picture on it).
  std::string buy = std::string(kMainView) + "/btn_buy";
  ExpectDrawnIn(buy, rendertest::ScreenRect(rt(), game.Get(buy)), 0.9);
  ExpectLabelDrawn(buy + "/txt_price", "100");

  ExpectLabelDrawn(std::string(kTopBanner) + "/bar/gold/txt_gold", "1K");
  ExpectLabelDrawn(std::string(kTopBanner) + "/bar/diamond/txt_diamond", "0");
  ExpectLabelDrawn(std::string(kTopBanner) + "/bar/txt_second_gold", GetParam().perSecond);

  // The first plane, the smallest: a propeller plane seen from above, whose body and wings cover
  // about a seventh of its square (the larger planes cover more).
  std::string plane = "LayerUI_70/place_0/plane_1/plane";
  ExpectDrawnIn(plane, SpriteRect(game.Get(plane)), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainScreenPixels,
                         ::testing::Values(Language{"English", "en_GB", "2/s"},
                                           Language{"Chinese", "zh_CN", "2/秒"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
