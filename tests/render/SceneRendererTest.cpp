#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Placeholder.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using engine::render::PixelRect;
using engine::render::PlaceholderColour;
using rendertest::kBackground;
using rendertest::Near;
using rendertest::Show;

namespace {

class SceneRendererTest : public rendertest::RenderFixture {
 protected:
  // Points just inside a rectangle's corners and just outside its edges.
  static std::vector<glm::ivec2> Inside(PixelRect r, int inset = 8) {
    return {{r.x + inset, r.y + inset},
            {r.x + r.w - inset, r.y + inset},
            {r.x + inset, r.y + r.h - inset},
            {r.x + r.w - inset, r.y + r.h - inset}};
  }
  static std::vector<glm::ivec2> Outside(PixelRect r, int gap = 8) {
    return {{r.x - gap, r.y + r.h / 2},
            {r.x + r.w + gap, r.y + r.h / 2},
            {r.x + r.w / 2, r.y - gap},
            {r.x + r.w / 2, r.y + r.h + gap}};
  }
  void ExpectColour(const std::vector<glm::ivec2>& points, glm::vec4 colour, const std::string& what) {
    for (glm::ivec2 p : points)
      EXPECT_TRUE(Near(At(p), colour)) << what << " at " << p.x << "," << p.y << ": " << Show(At(p));
  }
};

TEST_F(SceneRendererTest, AButtonWithoutArtIsItsNamesPanelWhereItsRectangleIs) {
  Draw();
  PixelRect buy = Where(UiPart("btn_buy"));
  ASSERT_EQ(buy.w, 400);
  ExpectColour(Inside(buy), PlaceholderColour("test_button"), "buy button");
  ExpectColour(Outside(buy), kBackground, "around the buy button");
  // Its label says "Buy" in white; the placeholder does not write its name under it.
  auto white = [](glm::u8vec4 p) { return Near(p, glm::vec4(1), 30); };
  auto dark = [](glm::u8vec4 p) { return p.x + p.y + p.z < 120; };
  EXPECT_GT(Count(buy, white), 300);
  EXPECT_EQ(Count(buy, dark), 0);

  // The grey material: the same panel without its hue.
  PixelRect grey = Where(UiPart("btn_grey"));
  for (glm::ivec2 p : Inside(grey)) {
    glm::u8vec4 c = At(p);
    EXPECT_LE(std::abs(c.x - c.y) + std::abs(c.y - c.z), 3) << Show(c);
    EXPECT_FALSE(Near(c, kBackground, 10)) << Show(c);
  }
  // Without a label of its own the placeholder is captioned with its picture's name, in black or
  // white, whichever reads on the grey.
  auto caption = [](glm::u8vec4 p) {
    return Near(p, glm::vec4(0, 0, 0, 1), 40) || Near(p, glm::vec4(1), 40);
  };
  EXPECT_GT(Count(grey, caption), 100);
}

TEST_F(SceneRendererTest, APictureKeepsItsAspectCentredInItsRectangleAndPlaceholdersAreCounted) {
  Draw();
  // The template's pictures without art: the two test buttons and the three world sprites (the
  // clip's panel is a mask that is not shown); the shipped level button's picture is art.
  EXPECT_EQ(painter->placeholders(), 5);
  // That picture is 300 x 90; in a 300 x 260 rectangle it is a band of 90 across the middle.
  PixelRect r = Where(UiPart("art"));
  ASSERT_EQ(r.w, 300);
  ASSERT_EQ(r.h, 260);
  auto sky = [](glm::u8vec4 p) { return Near(p, kBackground, 2); };
  EXPECT_EQ(Count({r.x, r.y, r.w, 80}, sky), r.w * 80) << "above the band";
  EXPECT_EQ(Count({r.x, r.y + 180, r.w, 80}, sky), r.w * 80) << "below the band";
  EXPECT_LT(Count({r.x, r.y + 125, r.w, 10}, sky), r.w * 10 / 5) << "across the band";
}

TEST_F(SceneRendererTest, TheButtonFollowsTheObjectTree) {
  UiPart("btn_buy").GetComponent<engine::RectTransform>()->SetAnchoredPosition({200, -300});
  Draw();
  PixelRect buy = Where(UiPart("btn_buy"));
  EXPECT_EQ(buy.x, 540);  // the new place: centred 200 right of the middle
  ExpectColour(Inside(buy), PlaceholderColour("test_button"), "moved buy button");
}

TEST_F(SceneRendererTest, ASmallerFrameIsTheScreenScaledDown) {
  Draw(540, 960);
  PixelRect buy = Where(UiPart("btn_buy"));
  PixelRect half{buy.x / 2, buy.y / 2, buy.w / 2, buy.h / 2};
  ExpectColour(Inside(half, 4), PlaceholderColour("test_button"), "buy button at half size");
  ExpectColour(Outside(half, 4), kBackground, "around the half-size button");
}

TEST_F(SceneRendererTest, WorldSpritesDrawAtTheirTransformsHigherSortingOrderOnTop) {
  Draw();
  // Above the middle, clear of the caption; the cube (order 71) overlaps the plane (order 70).
  glm::ivec2 plane = WhereOrigin(WorldPart("plane")), cube = WhereOrigin(WorldPart("cube"));
  EXPECT_TRUE(Near(At(plane + glm::ivec2(-20, -50)), PlaceholderColour("test_plane")))
      << Show(At(plane + glm::ivec2(-20, -50)));
  glm::ivec2 overlap{(plane.x + cube.x) / 2, plane.y - 50};
  EXPECT_TRUE(Near(At(overlap), PlaceholderColour("test_cube"))) << Show(At(overlap));

  WorldPart("plane").GetComponent<engine::SpriteRenderer>()->SetSortingOrder(72);
  Draw();
  EXPECT_TRUE(Near(At(overlap), PlaceholderColour("test_plane"))) << Show(At(overlap));
  // A disc: its bounding square's corner is not drawn.
  EXPECT_TRUE(Near(At(plane + glm::ivec2(-95, -95)), kBackground)) << Show(At(plane + glm::ivec2(-95, -95)));
}

TEST_F(SceneRendererTest, UiLayersAndWorldSpritesShareOneSortingOrder) {
  // The button over the plane (sorting order 70): under it from layer 20, over it from layer 80.
  glm::ivec2 plane = WhereOrigin(WorldPart("plane"));
  UiPart("btn_buy").GetComponent<engine::RectTransform>()->SetAnchoredPosition(
      {plane.x - 540.0f, 960.0f - plane.y});
  glm::ivec2 probe = plane + glm::ivec2(-20, -50);
  Draw();
  EXPECT_TRUE(Near(At(probe), PlaceholderColour("test_plane"))) << Show(At(probe));
  uiLayer->SetSortingOrder(80);
  Draw();
  EXPECT_TRUE(Near(At(probe), PlaceholderColour("test_button"))) << Show(At(probe));
}

TEST_F(SceneRendererTest, ASpriteRendererWithoutASpriteDrawsNothing) {
  // The full-screen blocker would cover these points if it drew anything.
  Draw();
  for (glm::ivec2 p : {glm::ivec2(20, 20), glm::ivec2(1060, 1900), glm::ivec2(540, 1100)})
    EXPECT_TRUE(Near(At(p), kBackground)) << p.x << "," << p.y << ": " << Show(At(p));
}

TEST_F(SceneRendererTest, AMaskShowsItsChildOnlyInsideIt) {
  Draw();
  PixelRect clip = Where(UiPart("clip")), wide = Where(UiPart("clip/wide"));
  ASSERT_GT(wide.w, clip.w);
  int midY = wide.y + wide.h / 2;
  glm::vec4 red{1, 0, 0, 1};
  EXPECT_TRUE(Near(At({clip.x + 10, midY}), red)) << Show(At({clip.x + 10, midY}));
  EXPECT_TRUE(Near(At({clip.x + clip.w - 10, midY}), red));
  EXPECT_TRUE(Near(At({clip.x - 10, midY}), kBackground)) << Show(At({clip.x - 10, midY}));
  EXPECT_TRUE(Near(At({clip.x + clip.w + 10, midY}), kBackground)) << Show(At({clip.x + clip.w + 10, midY}));
  // The mask's own graphic is hidden: above the child the mask's area stays empty.
  EXPECT_TRUE(Near(At({clip.x + clip.w / 2, clip.y + 20}), kBackground))
      << Show(At({clip.x + clip.w / 2, clip.y + 20}));
}

TEST_F(SceneRendererTest, AnInvertedMaskCutsAHoleOutOfTheShade) {
  Draw();
  PixelRect hole = Where(UiPart("hole")), shade = Where(UiPart("hole/shade"));
  glm::vec4 black{0, 0, 0, 1};
  int midY = hole.y + hole.h / 2;
  EXPECT_TRUE(Near(At({hole.x + hole.w / 2, midY}), kBackground)) << Show(At({hole.x + hole.w / 2, midY}));
  EXPECT_TRUE(Near(At({hole.x - 20, midY}), black)) << Show(At({hole.x - 20, midY}));
  EXPECT_TRUE(Near(At({hole.x + hole.w + 20, midY}), black));
  EXPECT_TRUE(Near(At({hole.x + hole.w / 2, shade.y + 10}), black));
  EXPECT_TRUE(Near(At({shade.x + shade.w + 10, midY}), kBackground));
}

TEST_F(SceneRendererTest, FillAmountAlphaAndTintShowInThePixels) {
  Draw();
  PixelRect bar = Where(UiPart("bar"));
  int midY = bar.y + bar.h / 2;
  glm::vec4 green{0, 192 / 255.0f, 0, 1};
  EXPECT_TRUE(Near(At({bar.x + 10, midY}), green)) << Show(At({bar.x + 10, midY}));
  EXPECT_TRUE(Near(At({bar.x + bar.w / 2 - 10, midY}), green));
  EXPECT_TRUE(Near(At({bar.x + bar.w / 2 + 10, midY}), kBackground))
      << Show(At({bar.x + bar.w / 2 + 10, midY}));

  // A quarter pie from the top, clockwise: the upper right quarter only.
  PixelRect pie = Where(UiPart("pie"));
  glm::ivec2 c{pie.x + pie.w / 2, pie.y + pie.h / 2};
  glm::vec4 magenta{1, 0, 1, 1};
  EXPECT_TRUE(Near(At(c + glm::ivec2(40, -40)), magenta)) << Show(At(c + glm::ivec2(40, -40)));
  for (glm::ivec2 d : {glm::ivec2(-40, -40), glm::ivec2(-40, 40), glm::ivec2(40, 40)})
    EXPECT_TRUE(Near(At(c + d), kBackground)) << d.x << "," << d.y << ": " << Show(At(c + d));

  // White at half the group's alpha over the background.
  PixelRect faded = Where(UiPart("faded"));
  glm::vec4 half = (glm::vec4(1.0f) + kBackground) * 0.5f;
  EXPECT_TRUE(Near(At({faded.x + faded.w / 2, faded.y + faded.h / 2}), half, 3))
      << Show(At({faded.x + faded.w / 2, faded.y + faded.h / 2}));

  UiPart("bar").GetComponent<engine::Image>()->SetColor({1, 0, 0, 1});
  UiPart("bar").GetComponent<engine::Image>()->SetFillAmount(1);
  Draw();
  EXPECT_TRUE(Near(At({bar.x + bar.w - 10, midY}), glm::vec4(1, 0, 0, 1)))
      << Show(At({bar.x + bar.w - 10, midY}));
}

TEST_F(SceneRendererTest, ParticlesAndLinesDrawInTheirColours) {
  Draw();
  glm::ivec2 spark = WhereOrigin(WorldPart("spark"));
  glm::vec4 cyan{0, 1, 1, 1};
  EXPECT_GT(Count({spark.x - 100, spark.y - 100, 200, 200}, [&](glm::u8vec4 p) { return Near(p, cyan, 40); }),
            200);

  // The trail runs 3 units right from its origin, red turning blue.
  glm::ivec2 from = WhereOrigin(WorldPart("trail"));
  glm::u8vec4 start = At(from + glm::ivec2(15, 0)), end = At(from + glm::ivec2(285, 0));
  EXPECT_GT(start.x, 200) << Show(start);
  EXPECT_LT(start.z, 60) << Show(start);
  EXPECT_GT(end.z, 200) << Show(end);
  EXPECT_LT(end.x, 60) << Show(end);
  EXPECT_TRUE(Near(At(from + glm::ivec2(150, 20)), kBackground)) << Show(At(from + glm::ivec2(150, 20)));
}

// Labels in each script the game's languages use draw letters in their colour inside their box.
TEST_F(SceneRendererTest, LabelsDrawInEveryScript) {
  ASSERT_TRUE(painter == nullptr);
  engine::render::Offscreen probe(8, 8);
  ASSERT_TRUE(engine::render::TextPainter(probe.renderer()).hasFont())
      << "no font with Latin, Chinese and Korean letters: run scripts/setup (fonts-wqy-microhei)";

  glm::vec4 cyan{0, 224 / 255.0f, 1, 1};
  auto& label = *UiPart("txt_en").GetComponent<engine::Label>();
  PixelRect box = Where(UiPart("txt_en"));
  PixelRect above{box.x, box.y - 60, box.w, 50};  // the Chinese label's lower part, yellow
  for (const char* text : {"Gold 1234", "金币商店", "골드 상점", "<color=#00e0ff>Gold</color> 金币"}) {
    SCOPED_TRACE(text);
    label.SetText(text);
    Draw();
    int letters = Count(box, [&](glm::u8vec4 p) { return Near(p, cyan, 30); });
    EXPECT_GT(letters, 300);
    // Centred: as much ink left of the middle as right of it, give or take.
    int left = Count({box.x, box.y, box.w / 2, box.h}, [&](glm::u8vec4 p) { return Near(p, cyan, 30); });
    EXPECT_GT(left, letters / 4);
    EXPECT_LT(left, letters * 3 / 4);
    EXPECT_EQ(Count(above, [&](glm::u8vec4 p) { return Near(p, cyan, 30); }), 0);
  }

  // The template's Chinese label, in yellow.
  PixelRect cn = Where(UiPart("txt_cn"));
  EXPECT_GT(Count(cn, [&](glm::u8vec4 p) { return Near(p, glm::vec4(1, 224 / 255.0f, 0, 1), 30); }), 500);
}

// One rendered text serves both labels; each keeps its own colour.
TEST_F(SceneRendererTest, TheSameTextInTwoColoursKeepsBoth) {
  auto& cn = *UiPart("txt_cn").GetComponent<engine::Label>();
  cn.SetText("Gold 1234");
  cn.SetFontSize(60);
  Draw();
  glm::vec4 yellow{1, 224 / 255.0f, 0, 1}, cyan{0, 224 / 255.0f, 1, 1};
  PixelRect cnBox = Where(UiPart("txt_cn")), enBox = Where(UiPart("txt_en"));
  EXPECT_GT(Count(cnBox, [&](glm::u8vec4 p) { return Near(p, yellow, 30); }), 300);
  EXPECT_EQ(Count(cnBox, [&](glm::u8vec4 p) { return Near(p, cyan, 30); }), 0);
  EXPECT_GT(Count(enBox, [&](glm::u8vec4 p) { return Near(p, cyan, 30); }), 300);
  EXPECT_EQ(Count(enBox, [&](glm::u8vec4 p) { return Near(p, yellow, 30); }), 0);
}

TEST_F(SceneRendererTest, WithoutAFontLabelsAreLeftOutAndTheRestDraws) {
  engine::render::Offscreen frame(64, 64);
  engine::render::TextPainter text(frame.renderer(), {"/nonexistent/font.ttf"});
  EXPECT_FALSE(text.hasFont());
  text.Draw({{"Gold", std::nullopt}}, glm::vec4(1), false, 40, {0, 0, 64, 64},
            engine::Label::Alignment::MiddleCenter);
  text.DrawLine("Gold", glm::vec4(1), 40, {32, 32});
  for (int y = 0; y < 64; y += 7)
    for (int x = 0; x < 64; x += 7) EXPECT_EQ(frame.Pixel(x, y).x, 0);
}

TEST(Placeholder, ColourAndLabelComeFromTheName) {
  EXPECT_EQ(PlaceholderColour("plane_3"), PlaceholderColour("plane_3"));
  EXPECT_NE(PlaceholderColour("plane_3"), PlaceholderColour("plane_4"));
  struct Case {
    const char* name;
    const char* label;
  };
  for (auto [name, label] :
       {Case{"Plane/plane_3", "plane_3"}, Case{"btn_buy", "btn_buy"},
        Case{"a_very_long_sprite_name", "a_very_long_"},
        Case{"飞机飞机飞机飞机飞机飞机飞机", "飞机飞机飞机飞机飞机飞机"}, Case{"dir/", ""}})
    EXPECT_EQ(engine::render::PlaceholderLabel(name), label) << name;
  // Readable labels: dark on pale, light on dark.
  EXPECT_EQ(engine::render::LabelColourOn({1, 1, 0.9f, 1}), glm::vec4(0, 0, 0, 1));
  EXPECT_EQ(engine::render::LabelColourOn({0.1f, 0.1f, 0.3f, 1}), glm::vec4(1, 1, 1, 1));
}

}  // namespace
