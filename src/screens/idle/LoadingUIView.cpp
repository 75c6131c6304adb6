/*
 * Counts whole frames, not seconds, so the fill lasts a hundred updates at whatever frame rate.
 */
#include "screens/idle/LoadingUIView.h"

#include "engine/scene/Object.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

void LoadingUIView::Update() {
  if (!IsStart) return;
  SliderValue += 1;
  SetText(static_cast<float>(SliderValue));
}

void LoadingUIView::SetText(float percent) {
  if (PrecentText) PrecentText->SetText(engine::Format("{0}%...", percent));
  if (PrecentSlider) PrecentSlider->SetValue(percent / 100.0f);
  // A direct call with 100 or more ends the bar too, wherever SliderValue stands.
  if (percent >= 100) {
    IsStart = false;
    object().SetActive(false);
  }
}
