// The drag hint: its label pulses on real time until a finger goes down on it, and plays on from
// where it stopped at the next showing.
#include "IdleScreenFixture.h"
#include "engine/ui/Label.h"
#include "screens/idle/GuidelineView.h"

namespace {

class DragHint : public idletest::IdleScreenFixture {
 protected:
  DragHint() { Register<GuidelineView>(); }
  void Show() { UIViewManager::Instance().ShowView<GuidelineView>("GUIDELINE_VIEW_INIT"); }
  GuidelineView& view() { return *Registered<GuidelineView>(); }
  GuidelineViewMediator& mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<GuidelineViewMediator>(
        GuidelineViewMediator::NAME);
  }
  float Scale() { return view().component->txt_guideline->object().transform().localScale.x; }
};

TEST_F(DragHint, PulsesOnRealTimeUntilAFingerGoesDownAndPlaysOnFromThereWhenShownAgain) {
  Show();
  EXPECT_EQ(view().component->txt_guideline->text(), LanguageConfig::GUIDELINE_TIPS);
  ASSERT_TRUE(mediator().pulsing());
  // A stopped battle does not stop the pulse.
  rt.time().SetTimeScale(0);
  Seconds(0.25);
  EXPECT_NEAR(Scale(), 1.15f, 0.02f);
  Show();  // a second showing while it pulses does not restart it
  Seconds(0.25);
  EXPECT_NEAR(Scale(), 1.3f, 0.02f);
  Seconds(0.1);
  engine::PointerEventData e;
  view().component->btn_closeGuideline->OnPointerDown(e);
  EXPECT_FALSE(view().IsShow());
  EXPECT_FALSE(mediator().pulsing());
  float stopped = Scale();
  Seconds(0.2);
  EXPECT_FLOAT_EQ(Scale(), stopped);
  Show();
  EXPECT_TRUE(view().IsShow());
  EXPECT_TRUE(mediator().pulsing());
  EXPECT_FLOAT_EQ(Scale(), stopped) << "from where it was paused";
  Seconds(0.1);
  EXPECT_LT(Scale(), stopped) << "on its way back down";
}

}  // namespace
