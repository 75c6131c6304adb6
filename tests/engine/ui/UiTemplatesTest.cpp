/*
 * Builds UI trees from JSON templates written on the spot, then checks the objects, component
 * properties and tap handling that come out. The fixture points the global assets root at a
 * temporary directory, so a text put there under a name is loaded as "UI/" plus that name. A
 * template is written first and instantiated under a layer or the root; a load meant to succeed is
 * asserted before its object is used. Failed loads are judged by their error text and by a root
 * left without children.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/res/Resources.h"
#include "engine/res/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTypes.h"

namespace fs = std::filesystem;
using engine::Object;
using engine::RectTransform;
using uitest::Px;

namespace {

class UiTemplates : public uitest::UiFixture {
 protected:
  // The types are registered before any load because templates name their components by string.
  // The process id keeps test processes running side by side out of each other's directory, and
  // the old root is read before it is replaced.
  UiTemplates() {
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    dir = fs::temp_directory_path() / ("velmora_uitpl_" + std::to_string(::getpid()));
    fs::create_directories(dir / "UI");
    previous = engine::res::AssetsRoot();
    engine::res::SetAssetsRoot(dir);
  }
  // Restores the root before deleting the directory, so the global path never points at removed
  // files.
  ~UiTemplates() override {
    engine::res::SetAssetsRoot(previous);
    fs::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the whole text is written before a
  // load reads it. Putting the same name again replaces the file.
  void Put(const std::string& name, const std::string& text) {
    std::ofstream(dir / "UI" / (name + ".json")) << text;
  }
  engine::res::Templates& templates() { return rt.Get<engine::res::Templates>(); }
  fs::path dir, previous;
};

TEST_F(UiTemplates, AScreenBuildsFromItsTemplateAndTakesTaps) {
  Put("ui_test", R"({"name": "ui_test", "rect": {"stretch": true}, "children": [
    {"name": "panel", "rect": {"size": [600, 200], "position": [0, -100]},
     "components": [{"type": "CanvasGroup", "alpha": 0.5},
                    {"type": "Image", "sprite": "tip_bg", "color": "#ff8b02", "material": "grey"},
                    {"type": "Button"}],
     "children": [{"name": "txt", "rect": {"stretch": true},
                   "components": [{"type": "Label", "text": "<color=#ffffff>hi</color>", "fontSize": 40,
                                   "alignment": "upperLeft", "raycastTarget": false}]}]},
    {"name": "bar", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 40]},
     "components": [{"type": "Slider", "value": 0.25, "bind": {"fillRect": "fill"}}],
     "children": [{"name": "fill", "rect": {"stretch": true}}]},
    {"name": "box", "components": [{"type": "SkeletonAnimation", "animations": [{"name": "open", "duration": 0.5}]}]}
  ]})");
  Object& layer = Layer("LayerUI_20", 20);
  auto result = templates().TryInstantiate("UI/ui_test", &layer);
  // Ends the test on failure, since the next line dereferences the object.
  ASSERT_TRUE(result.object) << result.error;
  Object& screen = *result.object;
  EXPECT_EQ(screen.name(), "ui_test(Clone)");
  EXPECT_EQ(RectTransform::Of(screen).size(), glm::vec2(1080, 1920));

  Object& panel = *screen.Find("panel");
  auto* img = panel.GetComponent<engine::Image>();
  EXPECT_EQ(img->sprite().name, "tip_bg");
  EXPECT_EQ(img->material(), "grey");
  // The green byte 8b is 139, hence 139/255.
  EXPECT_NEAR(img->color().y, 139 / 255.0f, 1e-6);
  // The template gives the image no alpha below 1, so the half comes from the CanvasGroup on the
  // same object.
  EXPECT_FLOAT_EQ(img->EffectiveAlpha(), 0.5f);
  auto* label = screen.Find("panel/txt")->GetComponent<engine::Label>();
  EXPECT_EQ(label->plainText(), "hi");
  EXPECT_EQ(label->fontSize(), 40);
  EXPECT_EQ(label->alignment(), engine::Label::Alignment::UpperLeft);
  // The bar spans the 1080 wide screen and the slider stands at 0.25, so the bound fill is 1080 *
  // 0.25 = 270 wide.
  EXPECT_EQ(RectTransform::Of(*screen.Find("bar/fill")).size().x, 270);
  EXPECT_TRUE(screen.Find("box")->GetComponent<engine::SkeletonAnimation>()->HasAnimation("open"));

  int clicks = 0;
  panel.GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  // The panel is 200 high around y = -100 and so covers -200 to 0. The first tap reaches the
  // button because the label over it takes no raycasts; the second, at 100, misses.
  Tap(Px(0, -100));
  Tap(Px(0, 100));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTemplates, AMisspeltPropertyOrRectKeyFailsTheLoadByName) {
  Put("bad_prop", R"({"name": "bad_prop", "children": [{"name": "txt",
      "components": [{"type": "Label", "txet": "oops"}]}]})");
  auto r = templates().TryInstantiate("UI/bad_prop", root);
  EXPECT_FALSE(r.object);
  EXPECT_NE(r.error.find("UI/bad_prop"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("txet"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("Label"), std::string::npos) << r.error;

  Put("bad_rect", R"({"name": "bad_rect", "rect": {"sise": [1, 2]}})");
  r = templates().TryInstantiate("UI/bad_rect", root);
  EXPECT_FALSE(r.object);
  EXPECT_NE(r.error.find("sise"), std::string::npos) << r.error;

  // Here the key is right and the value is not: a colour word is refused, and the error quotes it.
  Put("bad_value", R"({"name": "bad_value", "components": [{"type": "Image", "color": "orange"}]})");
  r = templates().TryInstantiate("UI/bad_value", root);
  EXPECT_FALSE(r.object);
  EXPECT_NE(r.error.find("orange"), std::string::npos) << r.error;
  // All three failed loads had this root as parent, so one count covers them.
  EXPECT_EQ(root->children().size(), 0u) << "a failed load leaves nothing behind";
}

TEST_F(UiTemplates, AScrollViewBindsItsContent) {
  Put("list", R"({"name": "list", "rect": {"size": [400, 400]},
    "components": [{"type": "Image"}, {"type": "ScrollRect", "horizontal": false, "bind": {"content": "content"}}],
    "children": [{"name": "content", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                              "size": [400, 1200]},
                  "components": [{"type": "VerticalLayoutGroup", "spacing": 10, "padding": [0, 0, 5, 5]}]}]})");
  auto r = templates().TryInstantiate("UI/list", root);
  ASSERT_TRUE(r.object) << r.error;
  auto* scroll = r.object->GetComponent<engine::ScrollRect>();
  ASSERT_TRUE(scroll->content());
  // Compares addresses: the bind entry must lead to the very child built in this instance.
  EXPECT_EQ(&scroll->content()->object(), r.object->Find("content"));
  EXPECT_FALSE(scroll->horizontal());
  scroll->SetVerticalNormalizedPosition(0);
  // Position 0 is the bottom end, where the 1200 high content has moved up by the part the 400
  // high view cannot show: 1200 - 400 = 800.
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 800, 1e-3);
}

}  // namespace
