// A new game's main screen and banner in each language with a column of its own: no label, shown or
// waiting to be shown, still holds a placeholder ("{0}") that nobody filled.
#include <ostream>
#include <string>
#include <vector>

#include "RealGame.h"
#include "engine/ui/Label.h"

using rendertest::kMainView;
using rendertest::kTopBanner;

namespace {

struct Language {
  const char* name;
  const char* locale;
  friend void PrintTo(const Language& l, std::ostream* os) { *os << l.locale; }
};

class NewGameTexts : public ::testing::TestWithParam<Language> {
 protected:
  NewGameTexts() : game(GetParam().locale, true) {}
  rendertest::RealGame game;
};

// Every label under `root`, active or not: any of them may show in a later state of the screen.
void Labels(engine::Object& root, std::vector<engine::Label*>& out) {
  if (auto* label = root.GetComponent<engine::Label>()) out.push_back(label);
  for (const auto& child : root.children()) Labels(*child, out);
}

TEST_P(NewGameTexts, NoLabelOfTheMainScreenOrItsBannerKeepsAPlaceholder) {
  ASSERT_TRUE(game.UpToMainScreen([&] { game.host.Frames(1); }));
  std::vector<engine::Label*> labels;
  for (const char* path : {kMainView, kTopBanner}) {
    engine::Object* root = game.host.runtime().scene().Find(path);
    ASSERT_NE(root, nullptr) << path;
    Labels(*root, labels);
  }
  ASSERT_FALSE(labels.empty());
  for (engine::Label* label : labels) {
    const std::string& text = label->text();
    EXPECT_EQ(text.find_first_of("{}"), std::string::npos)
        << label->object().Path() << " reads '" << text << "'";
  }
  // A new game is far from the endless run: its entry shows the level it opens after.
  engine::Object* lock = game.Find(std::string(kMainView) + "/btn_endless/txt_unlock");
  ASSERT_NE(lock, nullptr) << "the endless lock text is shown";
  EXPECT_NE(lock->GetComponent<engine::Label>()->text().find("30"), std::string::npos)
      << lock->GetComponent<engine::Label>()->text();
}

INSTANTIATE_TEST_SUITE_P(Languages, NewGameTexts,
                         ::testing::Values(Language{"English", "en_GB"}, Language{"Chinese", "zh_CN"},
                                           Language{"Traditional", "zh_TW"}, Language{"Korean", "ko_KR"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
