// The loading bar behaviour on a template's object: one per cent a frame, then off, once in its life.
#include "IdleScreenFixture.h"
#include "engine/res/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/idle/LoadingUIView.h"

namespace {

class LoadingBar : public idletest::IdleScreenFixture {};

TEST_F(LoadingBar, FillsOnePerCentAFrameThenSwitchesItsObjectOffAndNeverFillsAgain) {
  engine::Object* bar = engine::res::Instantiate("UI/LoadingBar/ui_loadingbar",
                                                 &UIViewManager::Instance().GetLayerTran(20).object());
  ASSERT_NE(bar, nullptr);
  auto* loading = bar->GetComponent<LoadingUIView>();
  ASSERT_NE(loading, nullptr);
  bar->SetActive(true);
  // The first frame already shows 1%, so the frame number equals the per cent: 1 + 49 frames give
  // 50%, and 50 more give 100%. The object goes off on that same frame, not one later.
  rt.StepFrames(1);
  EXPECT_EQ(loading->PrecentText->text(), "1%...");
  EXPECT_FLOAT_EQ(loading->PrecentSlider->value(), 0.01f);
  rt.StepFrames(49);
  EXPECT_EQ(loading->PrecentText->text(), "50%...");
  rt.StepFrames(50);
  EXPECT_EQ(loading->PrecentText->text(), "100%...");
  EXPECT_FLOAT_EQ(loading->PrecentSlider->value(), 1.0f);
  EXPECT_FALSE(bar->activeSelf());
  // Switching the object on again must not restart the fill. If it did, five more frames would
  // leave the text at 5%.
  bar->SetActive(true);
  rt.StepFrames(5);
  EXPECT_EQ(loading->PrecentText->text(), "100%...") << "the start runs once";
  EXPECT_FALSE(loading->IsStart);
}

}  // namespace
