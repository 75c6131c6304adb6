/*
 * Loads sprite and line components from JSON templates on disk and checks the resulting
 * properties, or the error when a value is bad. The fixture points the process-wide assets root at
 * a temporary folder, tests write templates into its World subfolder, and Templates instantiates
 * them by a path without the extension.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/res/Templates.h"
#include "engine/scene/Object.h"
#include "engine/sprite/LineRenderer.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/sprite/SpriteTypes.h"

namespace fs = std::filesystem;

namespace {

// The member rt is built before the constructor body runs and destroyed after the destructor body,
// so the Runtime already exists when the types are registered and outlives the temporary folder.
class SpriteTemplates : public ::testing::Test {
 protected:
  SpriteTemplates() {
    engine::RegisterSpriteTypes();
    // The process id keeps test processes running side by side out of each other's folders.
    dir = fs::temp_directory_path() / ("velmora_sprtpl_" + std::to_string(::getpid()));
    fs::create_directories(dir / "World");
    previous = engine::res::AssetsRoot();
    engine::res::SetAssetsRoot(dir);
  }
  ~SpriteTemplates() override {
    // The old root is put back first, so the process-wide setting never names a deleted folder.
    engine::res::SetAssetsRoot(previous);
    fs::remove_all(dir);
  }
  void Put(const std::string& name, const std::string& text) {
    std::ofstream(dir / "World" / (name + ".json")) << text;
  }
  engine::Runtime rt;
  fs::path dir, previous;
};

TEST_F(SpriteTemplates, WorldRenderersTakeTheirPropertiesFromTheTemplate) {
  Put("plane", R"({"name": "plane", "components": [
    {"type": "SpriteRenderer", "sprite": "plane_3", "spriteSize": [200, 120], "pixelsPerUnit": 50,
     "color": "#ff000080", "sortingOrder": 70, "flipX": true, "material": "grey"},
    {"type": "LineRenderer", "positions": [[0, 0], [1, 2, 3]], "startColor": "#00ff00"}]})");
  auto r = rt.Get<engine::res::Templates>().TryInstantiate("World/plane", nullptr);
  ASSERT_TRUE(r.object) << r.error;
  auto* sr = r.object->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  EXPECT_EQ(sr->sprite().name, "plane_3");
  EXPECT_EQ(sr->sprite().size, glm::vec2(200, 120));
  EXPECT_FLOAT_EQ(sr->sprite().pixelsPerUnit, 50);
  // The last two hex digits are the alpha: 0x80 is 128, so about 0.502 of full opacity.
  EXPECT_NEAR(sr->color().w, 128 / 255.0f, 1e-6);
  EXPECT_EQ(sr->sortingOrder(), 70);
  EXPECT_TRUE(sr->flipX());
  EXPECT_FALSE(sr->flipY());
  EXPECT_EQ(sr->material(), "grey");
  // A material float that was never set reads as zero instead of failing.
  EXPECT_EQ(sr->MaterialFloat("_MinX"), 0.0f);
  sr->SetMaterialFloat("_MinX", 0.25f);
  EXPECT_EQ(sr->MaterialFloat("_MinX"), 0.25f);

  auto* line = r.object->GetComponent<engine::LineRenderer>();
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->positionCount(), 2);
  // Points may have two or three coordinates; the template's first point has two and its second
  // three.
  EXPECT_EQ(line->positions()[1], glm::vec3(1, 2, 3));
  line->SetPosition(5, {9, 9, 9});
  EXPECT_EQ(line->positionCount(), 2) << "a point outside the line is ignored";
}

TEST_F(SpriteTemplates, ABadValueFailsTheLoadByName) {
  struct Case {
    const char* body;
    const char* mentions;
  } cases[] = {
      {R"({"type": "SpriteRenderer", "pixelsPerUnit": 0})", "pixelsPerUnit"},
      {R"({"type": "SpriteRenderer", "sprit": "x"})", "sprit"},
      {R"({"type": "LineRenderer", "positions": [[1]]})", "point"},
  };
  int n = 0;
  for (const auto& c : cases) {
    // A fresh name for each case keeps it from meeting a template left by an earlier one.
    std::string name = "bad" + std::to_string(n++);
    Put(name, R"({"name": "bad", "components": [)" + std::string(c.body) + "]}");
    auto r = rt.Get<engine::res::Templates>().TryInstantiate("World/" + name, nullptr);
    EXPECT_FALSE(r.object) << c.body;
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

}  // namespace
