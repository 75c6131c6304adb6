/*
 * Builds the four idle screen templates under the fixture's root and checks that the widget
 * holders on them are complete. The checks go deeper from test to test: first that the holder
 * component exists, then that each of its bindable fields is filled, and last that the composite
 * buttons of the main screen have their own parts.
 */
#include <string>
#include <type_traits>
#include <vector>

#include "IdleScreenFixture.h"
#include "TemplateFields.h"
#include "engine/res/Bindable.h"
#include "engine/res/Templates.h"
#include "screens/idle/MainViewComponent.h"
#include "screens/idle/RewardTipView.h"
#include "screens/idle/TipView.h"
#include "screens/idle/TopBannerView.h"

namespace {

class IdleTemplates : public idletest::IdleScreenFixture {
 protected:
  // A failed load is recorded with the loader's error but does not stop the test. The null result
  // is handed back, so callers assert on it before they dereference it.
  engine::Object* Build(const std::string& path) {
    auto made = rt.Get<engine::res::Templates>().TryInstantiate(path, root);
    EXPECT_TRUE(made.object) << made.error;
    return made.object;
  }
};

// Every widget the holders name is bound by the shipped templates (a missing one fails the load).
TEST_F(IdleTemplates, EveryScreenTemplateBindsItsWidgetHolder) {
  // Each row needs a different holder type, so the type is hidden behind a callable that answers
  // for it.
  struct Case {
    const char* path;
    std::function<bool(engine::Object&)> hasHolder;
  };
  for (const Case& k :
       {Case{"ui_mainview", [](engine::Object& o) { return o.GetComponent<MainViewComponent>() != nullptr; }},
        Case{"ui_topbannerview",
             [](engine::Object& o) { return o.GetComponent<TopBannerViewComponent>() != nullptr; }},
        Case{"ui_tipview", [](engine::Object& o) { return o.GetComponent<TipViewComponent>() != nullptr; }},
        Case{"ui_rewardtipview",
             [](engine::Object& o) { return o.GetComponent<RewardTipComponent>() != nullptr; }}}) {
    engine::Object* o = Build(k.path);
    ASSERT_NE(o, nullptr) << k.path;
    EXPECT_TRUE(k.hasHolder(*o)) << k.path;
  }
}

using idletest::Unbound;

// A field a template leaves out would stay null without failing the load; the shipped ones bind all.
TEST_F(IdleTemplates, EveryFieldAHolderDeclaresIsBoundByItsTemplate) {
  struct Case {
    const char* path;
    std::vector<std::string> (*unbound)(engine::Object&);
  };
  for (const Case& k : {Case{"ui_mainview", Unbound<MainViewComponent>},
                        Case{"ui_topbannerview", Unbound<TopBannerViewComponent>},
                        Case{"ui_tipview", Unbound<TipViewComponent>},
                        Case{"ui_rewardtipview", Unbound<RewardTipComponent>}}) {
    engine::Object* o = Build(k.path);
    ASSERT_NE(o, nullptr) << k.path;
    // Comparing with an empty list makes a failure print the names of the unbound fields, or the
    // text for an absent holder.
    EXPECT_EQ(k.unbound(*o), std::vector<std::string>{}) << k.path;
  }
}

TEST_F(IdleTemplates, TheMainScreensCompositeWidgetsAreWholeToo) {
  engine::Object* o = Build("ui_mainview");
  ASSERT_NE(o, nullptr);
  auto* c = o->GetComponent<MainViewComponent>();
  ASSERT_NE(c, nullptr);
  // The field check above sees just the pointer to each composite button, so a button whose own
  // click or label is null would pass it. Here those inner parts are tested one by one.
  for (ButtonWarp* w : {c->btnBuy, c->btnSignIn, c->btnStorage, c->btnSetting, c->btnScene}) {
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->btnClick, nullptr);
    EXPECT_NE(w->txtContent, nullptr);
  }
  EXPECT_NE(c->btnBuy->imgContent, nullptr);
}

}  // namespace
