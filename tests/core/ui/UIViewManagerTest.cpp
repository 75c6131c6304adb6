/*
 * Drives the screen manager through whole screen lives: register, first show, hide, show again and
 * removal, together with its layers, camera measures, click blocker and popup check. Screens,
 * mediators and tests write to one shared journal, so comparing it proves the order of steps as
 * well as their presence. Opening and closing reports are read back separately from the analytics
 * file. Animations advance only when a test steps the runtime, which lets it look at a screen
 * halfway. A type must be registered before it can be shown, and its first show builds it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "ScreenFixture.h"
#include "core/ClickSound.h"
#include "engine/log/Log.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTarget2D.h"

using engine::Object;
using engine::RectTransform;
using screentest::AnimatedSampleView;
using screentest::BrokenView;
using screentest::Journal;
using screentest::MissingView;
using screentest::SampleView;

namespace {

// Adds shortcuts to the shared screen fixture, which has already made UI layers 20 and 100 and
// sprite layer 70 when a test body starts.
class ScreenFramework : public screentest::ScreenFixture {
 protected:
  template <class V>
  std::shared_ptr<V> Register() {
    // Ownership is shared with the manager, so a test can still inspect the view it gets back
    // after the manager has let go of it or refused it.
    auto v = std::make_shared<V>(journal);
    manager().RegisterView(v);
    return v;
  }
  // Sends the notification into the journal, so its place among the screen's steps shows.
  void ShowWithCallback() {
    manager().ShowViewCallBack<AnimatedSampleView>("SAMPLE_VIEW_INIT");
    // Marks the moment the show call came back. A notification before this entry was sent during
    // the call, one after it by a later frame step.
    journal.push_back("returned");
  }
  using Reports = std::vector<std::string>;
};

// A world object that counts the taps it takes.
class Tapped : public engine::Behaviour, public engine::PointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData&) override { ++taps; }
  int taps = 0;
};

}  // namespace

TEST_F(ScreenFramework, AScreenIsMadeOnItsFirstShowThenOnlyShownAndHidden) {
  auto view = Register<SampleView>();
  EXPECT_FALSE(view->IsLoad());
  EXPECT_EQ(view->Root(), nullptr);

  manager().ShowView<SampleView>("SAMPLE_VIEW_INIT");
  journal.push_back("returned");
  // Without an animation everything happens inside the call, and the notification comes after init
  // because init registers the mediator that receives it.
  EXPECT_EQ(journal, (Journal{"register", "load", "init", "notified SAMPLE_VIEW_INIT", "returned"}));
  ASSERT_NE(view->Root(), nullptr);
  Object& root = *view->Root();
  EXPECT_EQ(root.name(), "ui_sampleview(Clone)");
  // The view name is the template path without its folder and without the "(Clone)" suffix of the
  // object; the analytics reports use it too.
  EXPECT_EQ(view->viewName, "ui_sampleview");
  EXPECT_EQ(root.transform().parent(), &manager().GetLayerTran(100).object());
  EXPECT_EQ(RectTransform::Of(root).size(), glm::vec2(1080, 1920)) << "stretched over its layer";
  EXPECT_TRUE(root.activeInHierarchy());
  EXPECT_TRUE(view->IsShow());
  ASSERT_NE(view->holder, nullptr);
  EXPECT_NE(view->holder->btnClose, nullptr);

  manager().HideView<SampleView>();
  EXPECT_FALSE(view->IsShow());
  EXPECT_FALSE(root.activeSelf());
  manager().HideView<SampleView>();  // a hidden screen reports nothing more
  // Emptied so that a second load or init would stand out. The analytics file is not cleared, so
  // its three reports cover the whole test.
  journal.clear();
  manager().ShowView<SampleView>();
  EXPECT_EQ(journal, Journal{}) << "loaded and initialised once";
  EXPECT_EQ(view->Root(), &root);
  EXPECT_TRUE(root.activeSelf());
  EXPECT_EQ(SentReports(), (Reports{"open ui_sampleview", "close ui_sampleview", "open ui_sampleview"}));
}

// The growth takes 0.4 s. The first step stops at 0.3 s, with the screen past half size and
// nothing sent; the second reaches 0.45 s, where the scale is 1 and the notification has gone out.
TEST_F(ScreenFramework, AnAnimatedScreenGrowsAndNotifiesWhenItHasGrown) {
  auto view = Register<AnimatedSampleView>();
  ShowWithCallback();
  EXPECT_EQ(journal, (Journal{"register", "load", "init", "returned"}));
  Object& root = *view->Root();
  EXPECT_EQ(root.transform().localScale, glm::vec3(0.0f));

  // While the panel grows, its backdrop waits full size on the layer, behind everything.
  Object* bg = manager().GetLayerTran(100).object().FindChild("img_bg_1");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->transform().GetSiblingIndex(), 0);
  // The root's scale is 0 at this point, so a backdrop still inside it would be invisible. Moving
  // it to the layer keeps it at full size.
  EXPECT_EQ(bg->transform().localScale, glm::vec3(1.0f));

  rt.StepSeconds(0.3);
  EXPECT_EQ(journal.back(), "returned") << "not before the 0.4 s are up";
  EXPECT_GT(root.transform().localScale.x, 0.5f);
  rt.StepSeconds(0.15);
  EXPECT_EQ(journal.back(), "notified SAMPLE_VIEW_INIT");
  EXPECT_EQ(root.transform().localScale, glm::vec3(1.0f));
  EXPECT_EQ(root.FindChild("img_bg_1"), bg) << "the backdrop is back in its screen";
  // Index 0 again, so the backdrop is drawn behind the screen's other children after its return.
  EXPECT_EQ(bg->transform().GetSiblingIndex(), 0);
  EXPECT_EQ(bg->transform().localPosition, glm::vec3(0.0f));
}

TEST_F(ScreenFramework, ShowingAShownAnimatedScreenAgainOnlyReportsTheOpening) {
  Register<AnimatedSampleView>();
  ShowWithCallback();
  rt.StepSeconds(0.5);
  journal.clear();
  ShowWithCallback();
  rt.StepSeconds(0.5);
  EXPECT_EQ(journal, Journal{"returned"}) << "no second animation, no notification";
  // Each show request counts as an opening, even with no close in between, so two are expected.
  EXPECT_EQ(SentReports(), (Reports{"open ui_sampleview", "open ui_sampleview"}));
}

TEST_F(ScreenFramework, AShownScreenShowsNoCallbackAgainWithoutAnimationEither) {
  Register<SampleView>();
  manager().ShowViewCallBack<SampleView>("SAMPLE_VIEW_INIT");
  EXPECT_EQ(journal.back(), "notified SAMPLE_VIEW_INIT") << "at once, before the call returns";
  journal.clear();
  // The screen is already visible, so this form sends nothing and runs neither load nor init
  // again.
  manager().ShowViewCallBack<SampleView>("SAMPLE_VIEW_INIT");
  EXPECT_EQ(journal, Journal{});
}

// A screen that cannot be shown, whichever way it is asked for, sends nothing: its mediator (or any
// listener) would otherwise act on a screen that is not there. The failure is logged once, by name.
TEST_F(ScreenFramework, AScreenThatCannotBeShownSendsNothingAndIsLoggedOnceByName) {
  Register<MissingView>();
  Register<BrokenView>();
  // A listener registered by hand. The screens add their mediator only at init, so without this
  // one a wrongly sent notification would leave no trace in the journal and the zero count below
  // would prove nothing.
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<screentest::SampleMediator>("Listener", journal));
  struct Case {
    const char* why;
    std::string key;  // the name it is registered (or asked for) by
    std::function<void()> show;
  };
  // The returned function keeps its own copy of the key, because it runs later, from the table.
  auto byName = [](const std::string& key) {
    return [key] { UIViewManager::Instance().ShowViewByName(key, "SAMPLE_VIEW_INIT", 3); };
  };
  // SampleView is deliberately not registered in this test, so its key stands for a type the
  // manager does not know.
  const std::string unregistered = UIViewManager::KeyOf<SampleView>();
  const std::string missing = UIViewManager::KeyOf<MissingView>();
  const std::string broken = UIViewManager::KeyOf<BrokenView>();
  // Crosses the reasons for failing (not registered, template missing, template broken) with the
  // ways of asking, by type and by name, plus one show that would notify afterwards.
  const Case cases[] = {
      {"not registered, by type", unregistered, [] { manager().ShowView<SampleView>("SAMPLE_VIEW_INIT"); }},
      {"not registered, by name", "NoSuchView", byName("NoSuchView")},
      {"template missing, by type", missing, [] { manager().ShowView<MissingView>("SAMPLE_VIEW_INIT"); }},
      {"template missing, by name", missing, byName(missing)},
      {"template broken, by type", broken, [] { manager().ShowView<BrokenView>("SAMPLE_VIEW_INIT"); }},
      {"template broken, by name", broken, byName(broken)},
      {"template missing, after the show", missing,
       [] { manager().ShowViewCallBack<MissingView>("SAMPLE_VIEW_INIT"); }},
  };
  for (const Case& c : cases) {
    // Twice: a screen that failed once fails again the same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
      journal.clear();
      // Made anew for each attempt, so the count of one line applies to a single failure and not
      // to the sum of both.
      engine::log::LogCapture log;
      c.show();
      EXPECT_EQ(std::count(journal.begin(), journal.end(), "notified SAMPLE_VIEW_INIT"), 0) << c.why;
      auto lines = log.messages();
      EXPECT_EQ(lines.size(), 1u) << c.why << ": one line for one failure";
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                              [&](const std::string& m) { return m.find(c.key) != std::string::npos; }),
                1)
          << c.why << ": the line names the screen";
    }
  }
  // Hiding a type that was not registered must be harmless and report no closing.
  manager().HideView<SampleView>();
  EXPECT_EQ(SentReports(), Reports{}) << "nothing opened, nothing closed";
}

// The road of the layers below the screens, which know a screen only by its registered name.
TEST_F(ScreenFramework, AScreenIsShownByItsRegisteredNameWithTheBody) {
  std::vector<int> bodies;
  ApplicationFacade::Instance().SetMonitor([&](const engine::mvc::Notification& n) {
    // As gives null for a body of another type or none, so only integer bodies are collected. The
    // 7 arrives; the 8 sent towards an unknown screen must not.
    if (const int* v = n.body().As<int>()) bodies.push_back(*v);
  });
  auto view = Register<SampleView>();
  manager().ShowViewByName(UIViewManager::KeyOf<SampleView>(), "SAMPLE_VIEW_INIT", 7);
  EXPECT_TRUE(view->IsShow());
  EXPECT_EQ(journal, (Journal{"register", "load", "init", "notified SAMPLE_VIEW_INIT"}))
      << "shown, then sent";
  manager().ShowViewByName("NoSuchView", "SAMPLE_VIEW_INIT", 8);
  EXPECT_EQ(bodies, (std::vector<int>{7})) << "the body goes with the notification, and only there";
  EXPECT_EQ(SentReports(), Reports{"open ui_sampleview"});
}

TEST_F(ScreenFramework, RegisteringATypeTwiceKeepsTheFirstAndRemovingCallsOnRemove) {
  engine::log::LogCapture log;
  auto first = Register<SampleView>();
  // The refused view does not get its OnRegister call, which is why the journal holds a single
  // entry.
  auto second = Register<SampleView>();
  EXPECT_TRUE(log.Contains("View register is contain:screentest::SampleView"));
  EXPECT_EQ(manager().GetView("screentest::SampleView"), first.get());
  EXPECT_EQ(journal, Journal{"register"});

  manager().ShowView<SampleView>();
  EXPECT_NE(ApplicationFacade::Instance().RetrieveMediator(SampleView::kMediator), nullptr);
  // Removal runs OnRemove, which takes the mediator out of the facade. Otherwise it would go on
  // receiving notifications for a screen that is gone. A second removal finds no entry and only
  // logs.
  manager().RemoveView("screentest::SampleView");
  EXPECT_EQ(journal.back(), "remove");
  EXPECT_EQ(ApplicationFacade::Instance().RetrieveMediator(SampleView::kMediator), nullptr);
  EXPECT_EQ(manager().GetView("screentest::SampleView"), nullptr);
  manager().RemoveView("screentest::SampleView");
  EXPECT_TRUE(log.Contains("View register is null:screentest::SampleView"));
}

TEST_F(ScreenFramework, AScreenThatCannotBeBuiltIsNeitherShownNorReportedAndTheGameGoesOn) {
  auto missing = Register<MissingView>();
  auto broken = Register<BrokenView>();
  // Uses the same layer as the two failing screens, so its success at the end shows that they did
  // not spoil the layer or the manager.
  auto good = Register<SampleView>();
  engine::log::LogCapture log;
  manager().ShowViewCallBack<MissingView>("SAMPLE_VIEW_INIT");
  manager().ShowViewCallBack<BrokenView>("SAMPLE_VIEW_INIT");
  EXPECT_TRUE(log.Contains("template Test/ui_nosuchview: not found"));
  EXPECT_TRUE(log.Contains("Test/ui_brokenview")) << "the template is named";
  EXPECT_TRUE(log.Contains("btnClose")) << "so is the field";
  EXPECT_TRUE(log.Contains("panel/btn_ok"));
  // The casts give both views one common type, which the braced list needs.
  for (UIView* v : {static_cast<UIView*>(missing.get()), static_cast<UIView*>(broken.get())}) {
    EXPECT_EQ(v->Root(), nullptr);
    EXPECT_FALSE(v->IsShow());
  }
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "notified SAMPLE_VIEW_INIT"), 0);
  EXPECT_EQ(SentReports(), Reports{}) << "a failed show is no opening";
  // Covers the broken template as well: whatever was built before its binding failed has been
  // taken away again.
  EXPECT_EQ(manager().GetLayerTran(100).object().children().size(), 0u) << "nothing half-built is left";

  manager().ShowViewCallBack<SampleView>("SAMPLE_VIEW_INIT");
  EXPECT_TRUE(good->IsShow());
  EXPECT_EQ(journal.back(), "notified SAMPLE_VIEW_INIT");
}

TEST_F(ScreenFramework, UiLayersSortByTheirNumberAndSpriteLayersStandAtItsDepth) {
  Object& ui = manager().GetLayerTran(20).object();
  EXPECT_EQ(ui.name(), "LayerUI_20");
  EXPECT_EQ(ui.transform().parent(), canvas);
  ASSERT_NE(ui.GetComponent<engine::Canvas>(), nullptr);
  EXPECT_EQ(ui.GetComponent<engine::Canvas>()->effectiveSortingOrder(), 20);
  EXPECT_EQ(RectTransform::Of(ui).size(), glm::vec2(1080, 1920));
  Object& sprite = manager().GetLayerTran(70).object();
  EXPECT_EQ(sprite.name(), "LayerUI_70");
  // A sprite layer is ordered by its place in depth, so its number becomes the z coordinate
  // instead of a canvas sorting order.
  EXPECT_EQ(sprite.transform().position(), glm::vec3(0, 0, 70));

  try {
    manager().SpawnLayer(20, 20, UIViewManager::Type::UI);
    FAIL() << "a second layer 20";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "UILayer name is exist20");
  }
  EXPECT_THROW(manager().SpawnLayer(70, 70, UIViewManager::Type::Sprite), std::runtime_error);
  // The two children are layers 20 and 100; sprite layer 70 is not under the canvas. A rejected
  // duplicate must not leave an object here.
  EXPECT_EQ(canvas->children().size(), 2u) << "a refused layer leaves nothing behind";

  engine::log::LogCapture log;
  // An unknown layer number gives a usable object at the scene root instead of failing. Each such
  // call adds another one, so callers should not rely on getting the same object back.
  Object& a = manager().GetLayerTran(999).object();
  Object& b = manager().GetLayerTran(999).object();
  EXPECT_TRUE(log.Contains("GetLayerTran Key is not contains:999"));
  EXPECT_NE(&a, &b) << "a new stand-in each time";
  EXPECT_EQ(a.name(), "ErrorObj");
  EXPECT_EQ(a.parent(), nullptr);
}

// An orthographic size is half the visible height, so 9.6 means 19.2 units high. At 1080 by 1920
// pixels the width is 19.2 * 1080 / 1920 = 10.8, and half of that is 5.4.
TEST_F(ScreenFramework, TheCameraShowsTenPointEightUnitsAcross) {
  EXPECT_FLOAT_EQ(manager().mainCamera()->orthographicSize(), 9.6f);
  EXPECT_FLOAT_EQ(manager().screenHeight, 19.2f);
  EXPECT_FLOAT_EQ(manager().screenWide, 10.8f);
  EXPECT_FLOAT_EQ(manager().screenHeightHalf(), 9.6f);
  EXPECT_FLOAT_EQ(manager().uiWide, 1080);
  EXPECT_FLOAT_EQ(manager().uiHeightHalf(), 960);
  EXPECT_FLOAT_EQ(UIViewManager::Screen_WF, 5.4f);

  // The old manager goes before the size changes, so the next manager() call makes one that
  // measures the new screen. The width stays 10.8 and the height becomes 10.8 * 2340 / 1080 =
  // 23.4.
  UIViewManager::ResetForTests();
  rt.Get<engine::Screen>().SetSize(1080, 2340);  // a taller handset: the same width, more height
  EXPECT_FLOAT_EQ(manager().screenWide, 10.8f);
  EXPECT_NEAR(manager().screenHeight, 10.8f * 2340 / 1080, 1e-4);
}

TEST_F(ScreenFramework, TheClickBlockerTakesTapsMeantForTheWorldBehindIt) {
  Object* mark = manager().spriteMark();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->name(), "SrpiteMark");
  EXPECT_EQ(mark->parent(), &manager().GetLayerTran(70).object());
  EXPECT_EQ(mark->transform().localScale, glm::vec3(60));
  // The layer stands at z 70, but the mark is placed at z 20, ahead of the plane at z 75 used
  // below, so it meets the tap first.
  EXPECT_EQ(mark->transform().position(), glm::vec3(0, 0, 20));
  EXPECT_EQ(mark->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 90);
  EXPECT_FALSE(mark->activeSelf());

  Object& plane = Object::Create("plane");
  plane.transform().localPosition = {1, 1, 75};
  plane.AddComponent<engine::PointerTarget2D>().SetBox({1, 1});
  auto& tapped = plane.AddComponent<Tapped>();
  // One screen point serves all three taps, so only the mark's state can change the result: the
  // count goes 1, stays 1 while the mark is active, then reaches 2.
  glm::vec2 at = manager().mainCamera()->WorldToScreenPoint({1, 1, 75});
  Tap(at);
  EXPECT_EQ(tapped.taps, 1);
  manager().SetSpriteMarkActive(true);
  Tap(at);
  EXPECT_EQ(tapped.taps, 1) << "swallowed while a popup is open";
  manager().SetSpriteMarkActive(false);
  Tap(at);
  EXPECT_EQ(tapped.taps, 2);
}

// Screens whose roots carry a given name, to count open popups.
template <int N>
class NamedView : public UIView {
 public:
  // N has no use inside the class; it makes each instance a distinct type, which is needed because
  // the manager keeps one view per type.
  explicit NamedView(std::string rootName) : rootName_(std::move(rootName)) {}
  void OnLoad(Callback callback) override {
    UIView::OnLoad(callback);
    // Sets the root directly instead of loading a template, so a test can choose the root name
    // that the popup check looks at.
    _root = Object::Create(rootName_, &UIViewManager::Instance().GetLayerTran(20).object()).handle();
  }

 private:
  std::string rootName_;
};

TEST_F(ScreenFramework, OnlyTheMainScreensOpenMeansNoPopup) {
  auto add = [](auto view) {
    UIViewManager::Instance().RegisterView(view);
    return view;
  };
  auto main = add(std::make_shared<NamedView<0>>("ui_mainview(Clone)"));
  add(std::make_shared<NamedView<1>>("ui_topbannerview(Clone)"));
  add(std::make_shared<NamedView<2>>("ui_tipview(Clone)"));
  add(std::make_shared<NamedView<3>>("ui_airdrop(Clone)"));
  auto shop = add(std::make_shared<NamedView<4>>("ui_shopview(Clone)"));
  auto cheat = add(std::make_shared<NamedView<5>>("ui_testview(Clone)"));
  // Registered but not shown, so it has no root object. The popup check must pass over such a
  // view.
  add(std::make_shared<NamedView<6>>("ui_never_shown(Clone)"));
  EXPECT_TRUE(manager().IsOnlyMainView()) << "nothing shown";

  manager().ShowView<NamedView<0>>();
  manager().ShowView<NamedView<1>>();
  manager().ShowView<NamedView<2>>();
  // Main, top banner, tip and airdrop screens are all open now and still do not count as popups.
  manager().ShowView<NamedView<3>>();
  EXPECT_TRUE(manager().IsOnlyMainView());
  manager().ShowView<NamedView<4>>();
  EXPECT_FALSE(manager().IsOnlyMainView());
  manager().HideView<NamedView<4>>();
  EXPECT_TRUE(manager().IsOnlyMainView());

  manager().ShowView<NamedView<5>>();
  EXPECT_FALSE(manager().IsOnlyMainView());
  // The check reads this flag on each call, so the answer changes without showing or hiding
  // anything. It excuses only the cheat panel: opening the shop afterwards still gives false.
  GameGlobalData::IsGameTest = true;
  EXPECT_TRUE(manager().IsOnlyMainView()) << "the cheat panel may be open in test mode";
  manager().ShowView<NamedView<4>>();
  EXPECT_FALSE(manager().IsOnlyMainView());
}

TEST_F(ScreenFramework, TheNotchFitAppliesOnlyOnScreensWithANotch) {
  struct Case {
    bool notch;
    glm::vec2 offsetMin, offsetMax, bgMin, bgMax;
  };
  // With a notch the root is inset by 14 at the bottom and 64 at the top. The backdrop gets the
  // opposite offsets, and 14 - 14 = 0 and -64 + 64 = 0 bring it back to the layer's edges.
  for (const Case& c :
       {Case{false, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, Case{true, {0, 14}, {0, -64}, {0, -14}, {0, 64}}}) {
    // Each pass starts from a new manager, which has lost the fixture's layers, so layer 100 has
    // to be made again before the screen can be shown.
    UIViewManager::ResetForTests();
    GameGlobalData::IsMatchTopScreen = c.notch;
    UIViewManager::Instance().SpawnLayer(100, 100, UIViewManager::Type::UI);
    auto view = std::make_shared<SampleView>(journal);
    manager().RegisterView(view);
    manager().ShowView<SampleView>();
    ASSERT_NE(view->Root(), nullptr);
    auto& rect = RectTransform::Of(*view->Root());
    EXPECT_EQ(rect.offsetMin(), c.offsetMin) << c.notch;
    EXPECT_EQ(rect.offsetMax(), c.offsetMax) << c.notch;
    auto& bg = RectTransform::Of(*view->Root()->FindChild("img_bg_1"));
    EXPECT_EQ(bg.offsetMin(), c.bgMin) << "the backdrop reaches the edges again";
    EXPECT_EQ(bg.offsetMax(), c.bgMax);
  }
}

TEST_F(ScreenFramework, AShakeMovesTheLayerAndTheSecondFormPutsItBack) {
  Object& layer = manager().GetLayerTran(20).object();
  bool done = false;
  manager().LayerShake(20, 0.15f, glm::vec3(0.5f), 10, 45, false, false, [&] { done = true; });
  rt.StepFrames(3);
  EXPECT_NE(layer.transform().localPosition, glm::vec3(0.0f));
  // A strength of 0.5 on each axis has a length of about 0.866, which the offset may not exceed
  // beyond a small rounding margin.
  EXPECT_LE(glm::length(layer.transform().localPosition), glm::length(glm::vec3(0.5f)) + 1e-4f);
  // Three frames and 0.2 s together outlast the 0.15 s shake, so the callback has run and the
  // layer is back at its origin.
  rt.StepSeconds(0.2);
  EXPECT_TRUE(done);
  EXPECT_EQ(layer.transform().localPosition, glm::vec3(0.0f));

  manager().LayerShake(20, 0.15f, glm::vec3(0.5f), 10, 45, false);
  rt.StepFrames(3);
  EXPECT_NE(layer.transform().localPosition, glm::vec3(0.0f));
  // Lets the 0.15 s shake run out before the fixture is taken down.
  rt.StepSeconds(0.2);
}

TEST_F(ScreenFramework, AnAnimatedHideShrinksThenHidesWithoutAReport) {
  auto view = Register<SampleView>();
  manager().ShowView<SampleView>();
  bool hidden = false;
  // Called on the view itself and not through the manager's HideView, which would report a
  // closing. The screen still counts as shown at 0.2 s and is hidden by 0.35 s, when the callback
  // has run.
  view->Hide(view->Root()->transform(), [&] { hidden = true; });
  rt.StepSeconds(0.2);
  EXPECT_TRUE(view->IsShow());
  rt.StepSeconds(0.15);
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(view->IsShow());
  EXPECT_FALSE(view->Root()->activeSelf());
  EXPECT_EQ(SentReports(), Reports{"open ui_sampleview"}) << "only the opening";
}

TEST_F(ScreenFramework, ATestScreenOpensOnItsLayerTakesAClickWithSoundAndCloses) {
  // Has to exist before the tap, since the button's listener plays a sound and the test then asks
  // whether one is sounding.
  ClickSound sound;
  auto view = Register<AnimatedSampleView>();
  // The blocker is on during the whole test to show that it stops taps meant for the world but not
  // those on a UI layer.
  manager().SetSpriteMarkActive(true);
  ShowWithCallback();
  // Just past the 0.4 s growth, so the panel has its full size and the button is at its final
  // place when tapped.
  rt.StepSeconds(0.45);
  EXPECT_EQ(journal, (Journal{"register", "load", "init", "returned", "notified SAMPLE_VIEW_INIT"}));

  Tap(uitest::Px(0, -200));  // the close button, below the panel's centre
  EXPECT_EQ(journal.back(), "close clicked");
  EXPECT_TRUE(ClickSound::Sounding());
  // The button's listener hides the screen itself, without the manager's HideView, and the closing
  // is still reported.
  EXPECT_FALSE(view->IsShow());
  EXPECT_FALSE(view->Root()->activeSelf());
  EXPECT_EQ(SentReports(), (Reports{"open ui_sampleview", "close ui_sampleview"}));
  journal.clear();
  Tap(uitest::Px(0, -200));
  EXPECT_EQ(journal, Journal{}) << "a hidden screen takes no taps";
}
