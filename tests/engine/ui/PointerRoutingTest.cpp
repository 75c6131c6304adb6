/*
 * Checks which object a pointer event reaches and in what order the handlers are called, for
 * canvas layers as well as for world objects. A test builds a small scene, queues presses, moves
 * and releases on the pointer input, and steps a frame so that the event system delivers them.
 * Handlers attached to the objects write to vectors owned by the fixture, and the test compares
 * these with the expected sequence. Taps that only ask who wins go through the click list, while
 * tests of event order use the shared log.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/HoleGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerTarget2D.h"

using engine::Object;
using engine::PointerEventData;
using uitest::Px;

namespace {

// Writes the press events it gets into a shared log as "name:event".
class Presser : public engine::Behaviour,
                public engine::PointerDownHandler,
                public engine::PointerUpHandler,
                public engine::PointerClickHandler,
                public engine::PointerEnterHandler,
                public engine::PointerExitHandler {
 public:
  // Keeps a reference, so the events of all objects land in one vector in the order of delivery,
  // and a test can clear it between gestures.
  explicit Presser(std::vector<std::string>& log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }

 protected:
  // Protected so that Recorder writes its drag events in the same format.
  void Add(const char* what) { log_.push_back(object().name() + ":" + what); }

 private:
  std::vector<std::string>& log_;
};

// The same, and drags too.
class Recorder : public Presser,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler {
 public:
  using Presser::Presser;
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }
};

// Only clicks, for checks that care about which target wins.
class ClickCounter : public engine::Behaviour, public engine::PointerClickHandler {
 public:
  // Logs the bare name without an event, so a tap's result can be compared with a list of names.
  explicit ClickCounter(std::vector<std::string>& log) : log_(log) {}
  void OnPointerClick(PointerEventData&) override { log_.push_back(object().name()); }

 private:
  std::vector<std::string>& log_;
};

class PointerRouting : public uitest::UiFixture {
 protected:
  // A UI box with an image and a click counter.
  Object& Clickable(const std::string& name, Object& parent, glm::vec2 size, glm::vec2 at = {0, 0}) {
    Object& o = Box(name, parent, size, at);
    // The image gives the raycast something to hit, and the counter receives the click.
    o.AddComponent<engine::Image>();
    o.AddComponent<ClickCounter>(clicks);
    return o;
  }
  // A world object with a box target of `size` world units at `pos`.
  Object& WorldTarget(const std::string& name, glm::vec3 pos, glm::vec2 size = {1, 1}) {
    Object& o = Object::Create(name);
    o.transform().localPosition = pos;
    // One world unit is 100 pixels on the fixture's screen, so the default box is 100 pixels wide.
    o.AddComponent<engine::PointerTarget2D>().SetBox(size);
    o.AddComponent<ClickCounter>(clicks);
    return o;
  }
  std::vector<std::string> TapClicks(glm::vec2 p) {
    // Clearing first makes the result cover this tap alone. An empty list means that no counter
    // got a click.
    clicks.clear();
    Tap(p);
    return clicks;
  }
  std::vector<std::string> clicks;
  std::vector<std::string> log;
  using Names = std::vector<std::string>;
};

TEST_F(PointerRouting, HigherSortingOrderWinsOverTreeOrder) {
  Object& top = Layer("LayerUI_100", 100);
  Object& low = Layer("LayerUI_20", 20);  // later in the tree, lower order
  Clickable("popup", top, {400, 400});
  // Fills the screen, so it also lies under the popup. The popup reaches 200 units from the
  // centre, which leaves the tap at 300 to this one.
  Clickable("main", low, {1080, 1920});
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"popup"});
  EXPECT_EQ(TapClicks(Px(300, 0)), Names{"main"}) << "outside the popup";
  // 10 is now below the other layer's 20, so the full-screen box covers the popup.
  top.GetComponent<engine::Canvas>()->SetSortingOrder(10);
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"main"});
}

TEST_F(PointerRouting, LaterSiblingIsOnTop) {
  Object& layer = Layer("LayerUI_20", 20);
  Clickable("first", layer, {300, 300});
  // This box runs from x -50 to 250 and the first from -150 to 150. The tap at 50 is in both, the
  // one at -120 only in the first.
  Object& second = Clickable("second", layer, {300, 300}, {100, 0});
  EXPECT_EQ(TapClicks(Px(50, 0)), Names{"second"});
  EXPECT_EQ(TapClicks(Px(-120, 0)), Names{"first"});
  // Only the sibling order changes, which is enough to put the other box on top.
  second.transform().SetAsFirstSibling();
  EXPECT_EQ(TapClicks(Px(50, 0)), Names{"first"});
}

TEST_F(PointerRouting, RaycastTargetFlagAndCanvasGroupLetTouchesThrough) {
  Object& layer = Layer("LayerUI_20", 20);
  Clickable("below", layer, {500, 500});
  Object& above = Clickable("above", layer, {500, 500});
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"above"});
  above.GetComponent<engine::Image>()->SetRaycastTarget(false);
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"below"});
  above.GetComponent<engine::Image>()->SetRaycastTarget(true);
  auto& group = layer.AddComponent<engine::CanvasGroup>();
  // The group sits on the layer, so it covers both boxes at once. With nothing else under the
  // point, the UI reports no hit at all.
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{}) << "the whole layer lets touches through";
  EXPECT_FALSE(events().IsPointerOverUI(Px(0, 0)));
}

TEST_F(PointerRouting, ChildrenOutsideAMaskTakeNoTouches) {
  Object& layer = Layer("LayerUI_20", 20);
  Clickable("below", layer, {1080, 1920});
  // The viewport ends at x 200 while its item reaches 500. A tap at 400 is therefore inside the
  // item's own rectangle but outside the mask, and goes on to the box below.
  Object& viewport = Box("viewport", layer, {400, 200});
  viewport.AddComponent<engine::Mask>();
  Clickable("item", viewport, {1000, 100});  // wider than its viewport
  EXPECT_EQ(TapClicks(Px(150, 0)), Names{"item"});
  EXPECT_EQ(TapClicks(Px(400, 0)), Names{"below"}) << "clipped away";
}

TEST_F(PointerRouting, AnInvertedGraphicTakesTouchesOnlyOutsideItsMask) {
  Object& layer = Layer("LayerUI_20", 20);
  Clickable("below", layer, {1080, 1920});
  Object& masked = Box("mask", layer, {400, 400});
  masked.AddComponent<engine::Mask>();
  Object& shade = Clickable("shade", masked, {1080, 1920});
  // The mask covers 200 units each way from the centre. Inverted, the shade gives up that square
  // and keeps the rest, so the centre falls through and (400, 600) does not.
  shade.GetComponent<engine::Image>()->SetMaskInverted(true);
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"below"});
  EXPECT_EQ(TapClicks(Px(400, 600)), Names{"shade"});
}

TEST_F(PointerRouting, HolesLetTouchesThroughAndTheRestIsTaken) {
  Object& low = Layer("LayerUI_20", 20);
  Clickable("button", low, {1080, 1920});
  Object& guide = Layer("LayerUI_130", 130);
  Object& mask = Box("mask", guide, {1080, 1920});
  auto& holes = mask.AddComponent<engine::HoleGraphic>();
  mask.AddComponent<ClickCounter>(clicks);
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"mask"}) << "no holes: every touch is taken";
  // Position and size are fractions of the graphic's rectangle: x from 432 to 648 and y from 768
  // to 1152 in pixels, around the centre at (540, 960).
  holes.AddRect({0.4f, 0.4f, 0.2f, 0.2f});
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"button"}) << "the centre is in the hole";
  EXPECT_EQ(TapClicks({5, 5}), Names{"mask"}) << "a corner is not";
  holes.AddCircle({0.5f, 0.1f}, 0.1f);  // radius: a tenth of the height, 192 px
  // The circle's centre is at (540, 192) and its radius is 192, so 150 above it is still in the
  // hole and 200 above it is not.
  EXPECT_EQ(TapClicks({540, 192 + 150}), Names{"button"});
  EXPECT_EQ(TapClicks({540, 192 + 200}), Names{"mask"});
  // Removes the rectangle and the circle, after which the graphic takes every touch again.
  holes.Clear();
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"mask"});
}

TEST_F(PointerRouting, AHoleGraphicAsMaskShowsItsChildOnlyInTheHoles) {
  Object& low = Layer("LayerUI_20", 20);
  Clickable("button", low, {1080, 1920});
  Object& guide = Layer("LayerUI_130", 130);
  Object& mask = Box("mask", guide, {1080, 1920});
  mask.AddComponent<engine::HoleGraphic>().AddRect({0.4f, 0.4f, 0.2f, 0.2f});
  mask.AddComponent<engine::Mask>();
  Object& dark = Box("dark", mask, {1080, 1920});
  dark.AddComponent<engine::Image>().SetMaskInverted(true);
  // With the child out of the raycast, a hit in the corner can only come from the mask object's
  // own graphic.
  dark.GetComponent<engine::Image>()->SetRaycastTarget(false);
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"button"}) << "the highlight passes the touch";
  EXPECT_TRUE(events().IsPointerOverUI({5, 5}));
  // The raycast returns the object that was hit, whether or not it has a handler; this one has
  // none.
  EXPECT_EQ(events().RaycastUI({5, 5}), &mask) << "the mask's own graphic is not clipped by itself";
}

TEST_F(PointerRouting, AFullScreenBlockerSwallowsTapsMeantForTheWorld) {
  WorldTarget("plane", {0, 0, 75});
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"plane"});
  Object& layer = Layer("LayerUI_90", 90);
  Object& blocker = Box("blocker", layer, {1080, 1920});
  // The graphic takes the hit although nothing here handles a click. The tap ends there instead of
  // going on to the plane behind the UI.
  blocker.AddComponent<engine::EmptyGraphic>();
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{});
  // Starts as false, so the true checked below must have been written by the raycast.
  bool ui = false;
  EXPECT_EQ(events().Raycast(Px(0, 0), &ui), &blocker);
  EXPECT_TRUE(ui);
  blocker.SetActive(false);
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"plane"});
}

TEST_F(PointerRouting, TheNearestWorldTargetTakesTheTap) {
  WorldTarget("far", {0, 0, 80});
  // The camera is at z -10, so z 75 is nearer than 80. This box covers x -0.2 to 0.8, or -20 to 80
  // pixels from the centre; a tap at -40 misses it but is still within the far box, which starts
  // at -50.
  Object& near = WorldTarget("near", {0.3f, 0, 75});
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"near"});
  EXPECT_EQ(TapClicks(Px(-40, 0)), Names{"far"}) << "outside the near one";
  // A world-space blocker in front (at z 20) with no handler swallows the tap.
  Object& mark = Object::Create("SrpiteMark");
  mark.transform().localPosition = {0, 0, 20};
  // The scale applies to the target's box, so 1 x 1 becomes 60 x 60 world units and covers the
  // whole view.
  mark.transform().localScale = glm::vec3(60);
  mark.AddComponent<engine::PointerTarget2D>().SetBox({1, 1});
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{});
  mark.SetActive(false);
  // The circle replaces the box. Around x 0.3 with radius 0.1 it starts at 0.2, short of the tap
  // at 0.
  near.GetComponent<engine::PointerTarget2D>()->SetCircle(0.1f);
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"far"}) << "the near circle is too small to reach the centre";
}

TEST_F(PointerRouting, EventsBubbleToTheFirstHandlerAbove) {
  Object& layer = Layer("LayerUI_20", 20);
  Object& button = Box("button", layer, {300, 100});
  // The button has a handler but no graphic, the icon a graphic but no handler. The hit on the
  // icon has to climb to its parent to find the click handler.
  button.AddComponent<ClickCounter>(clicks);
  Object& icon = Box("icon", button, {80, 80});
  icon.AddComponent<engine::Image>();
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{"button"});
}

TEST_F(PointerRouting, ATapGoesDownUpAndClicksWithEnterAndExit) {
  Object& layer = Layer("LayerUI_20", 20);
  Object& a = Box("a", layer, {200, 200});
  a.AddComponent<engine::Image>();
  a.AddComponent<Recorder>(log);
  Tap(Px(0, 0));
  // The exit closes the list because the pointer is gone after the release, as with a finger that
  // is lifted.
  EXPECT_EQ(log, (Names{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));
}

TEST_F(PointerRouting, AClickNeedsTheReleaseOverTheSameTarget) {
  Object& layer = Layer("LayerUI_20", 20);
  for (auto [name, x] : {std::pair{"a", -200.0f}, std::pair{"b", 200.0f}}) {
    Object& o = Box(name, layer, {200, 200}, {x, 0});
    o.AddComponent<engine::Image>();
    // A Presser takes no drags, so the long moves below add no drag events to the log.
    o.AddComponent<Presser>(log);
  }
  input().Press(Px(-200, 0));
  rt.StepFrames(1);
  input().Move(Px(200, 0));
  rt.StepFrames(1);
  input().Release(Px(200, 0));
  rt.StepFrames(1);
  // The up goes to the object that was pressed, even though the pointer is now over the other one.
  // Neither gets a click.
  EXPECT_EQ(log, (Names{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));
  log.clear();
  // Out and back in again still clicks.
  input().Press(Px(-200, 0));
  // Both moves and the release wait for the same frame step. The events of the other box show that
  // each move is handled on its own and not merged into the last position.
  input().Move(Px(200, 0));
  input().Move(Px(-200, 0));
  input().Release(Px(-200, 0));
  rt.StepFrames(1);
  EXPECT_EQ(log, (Names{"a:enter", "a:down", "a:exit", "b:enter", "b:exit", "a:enter", "a:up", "a:click",
                        "a:exit"}));
}

TEST_F(PointerRouting, ADragBeginsPastTheThresholdAndEndsOnRelease) {
  Object& layer = Layer("LayerUI_20", 20);
  Object& a = Box("a", layer, {1000, 1000});
  a.AddComponent<engine::Image>();
  a.AddComponent<Recorder>(log);
  input().Press(Px(0, 0));
  input().Move(Px(5, 0));  // under the threshold: no drag yet
  rt.StepFrames(1);
  EXPECT_EQ(log, (Names{"a:enter", "a:down"}));
  EXPECT_TRUE(events().pointerDownThisFrame());
  EXPECT_TRUE(events().pointerHeld());
  input().Move(Px(30, 0));
  // Two moves in one frame give two drag events, the first of them right after the begin.
  input().Move(Px(60, 0));
  rt.StepFrames(1);
  EXPECT_FALSE(events().pointerDownThisFrame());
  EXPECT_TRUE(events().pointer().dragging);
  // The distance of the last move, from 30 to 60, not the 60 covered since the press.
  EXPECT_EQ(events().pointer().delta, glm::vec2(30, 0));
  input().Release(Px(60, 0));
  rt.StepFrames(1);
  EXPECT_TRUE(events().pointerUpThisFrame());
  EXPECT_FALSE(events().pointerHeld());
  // The dragged object was also the pressed one, so the click still stands.
  EXPECT_EQ(
      log, (Names{"a:enter", "a:down", "a:begin", "a:drag", "a:drag", "a:up", "a:click", "a:end", "a:exit"}));
}

TEST_F(PointerRouting, ADragTakenByAParentReleasesTheButtonWithoutAClick) {
  Object& layer = Layer("LayerUI_20", 20);
  Object& list = Box("list", layer, {800, 800});
  list.AddComponent<engine::Image>();
  // The list takes drags only.
  struct DragOnly : engine::Behaviour, engine::BeginDragHandler, engine::DragHandler, engine::EndDragHandler {
    // A type of its own rather than a Recorder, so the list handles no press events and can't take
    // the down or the click from its item.
    explicit DragOnly(std::vector<std::string>& l) : log(l) {}
    void OnBeginDrag(PointerEventData&) override { log.push_back("list:begin"); }
    void OnDrag(PointerEventData&) override { log.push_back("list:drag"); }
    void OnEndDrag(PointerEventData&) override { log.push_back("list:end"); }
    std::vector<std::string>& log;
  };
  list.AddComponent<DragOnly>(log);
  Object& item = Box("item", list, {200, 100});
  item.AddComponent<engine::Image>();
  item.AddComponent<Presser>(log);
  input().Press(Px(0, 0));
  // The item has no drag handler, so the drag goes to its parent. Since that is not the pressed
  // object, the item gets its up at once, before the first drag event, and loses its click.
  input().Move(Px(0, 40));
  // Still inside the item, which reaches 50 units up, so it is the drag that prevents the click
  // and not the place of the release.
  input().Release(Px(0, 40));
  rt.StepFrames(1);
  EXPECT_EQ(
      log, (Names{"item:enter", "item:down", "list:begin", "item:up", "list:drag", "list:end", "item:exit"}));
}

TEST_F(PointerRouting, ButtonsClickOnlyWhenEnabledAndInteractable) {
  Object& layer = Layer("LayerUI_20", 20);
  Object& o = Box("btn", layer, {300, 100});
  o.AddComponent<engine::Image>();
  auto& button = o.AddComponent<engine::Button>();
  int clicked = 0;
  button.onClick.AddListener([&] { ++clicked; });
  Tap(Px(0, 0));
  EXPECT_EQ(clicked, 1);
  // Three locks are tried in turn: the button's own flag, the disabled component and the group
  // above it. Each one is lifted before the next tap, so every tap tests a single cause.
  button.SetInteractable(false);
  Tap(Px(0, 0));
  button.SetInteractable(true);
  button.SetEnabled(false);
  Tap(Px(0, 0));
  button.SetEnabled(true);
  auto& group = layer.AddComponent<engine::CanvasGroup>();
  group.SetInteractable(false);
  Tap(Px(0, 0));
  EXPECT_EQ(clicked, 1);
  EXPECT_TRUE(events().IsPointerOverUI(Px(0, 0))) << "a locked button still takes the touch";
  group.SetInteractable(true);
  Tap(Px(0, 0));
  EXPECT_EQ(clicked, 2);
}

TEST_F(PointerRouting, ASecondPressWithoutReleaseFinishesTheFirst) {
  Object& layer = Layer("LayerUI_20", 20);
  Object& a = Box("a", layer, {200, 200});
  a.AddComponent<engine::Image>();
  a.AddComponent<Recorder>(log);
  input().Press(Px(0, 0));
  // The second press first ends the open gesture with an up, a click and an exit, and only then
  // starts its own with a new enter and down. Every down thus keeps its matching up.
  input().Press(Px(0, 0));
  input().Release(Px(0, 0));
  rt.StepFrames(1);
  EXPECT_EQ(log, (Names{"a:enter", "a:down", "a:up", "a:click", "a:exit", "a:enter", "a:down", "a:up",
                        "a:click", "a:exit"}));
  log.clear();
  input().Release(Px(0, 0));  // a release with nothing pressed is ignored
  rt.StepFrames(1);
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerRouting, AScaledDownScreenTakesNoTouches) {
  Object& layer = Layer("LayerUI_20", 20);
  Object& view = Clickable("view", layer, {600, 600});
  view.transform().localScale = glm::vec3(0);  // the start of a scale-in
  // At scale 0 the 600 x 600 box has no area, and its transform can't be inverted to bring the tap
  // into local space. Even a tap on its exact centre must miss.
  EXPECT_EQ(TapClicks(Px(0, 0)), Names{});
}

}  // namespace
