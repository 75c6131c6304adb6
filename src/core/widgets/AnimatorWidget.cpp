/*
 * Plays animator states by name and calls back when one has run through: Play arms the widget,
 * Update watches normalizedTime until it reaches 1, then rests until the next Play.
 */
#include "core/widgets/AnimatorWidget.h"

#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

void AnimatorWidget::Awake() {
  if (!Animer) Animer = object().GetComponent<engine::Animator>();
}

void AnimatorWidget::Play(const std::string& name) {
  if (!Animer) return;
  if (!Animer->enabled()) Animer->SetEnabled(true);
  // On an inactive object nothing starts, and a callback given with the name stays stored for a
  // later finish.
  if (object().activeInHierarchy()) {
    Animer->Play(name);
    _IsPause = false;
  }
}

void AnimatorWidget::Play(const std::string& name, std::function<void()> callback) {
  finishCallback = std::move(callback);
  Play(name);
}

void AnimatorWidget::Pause() {
  if (Animer) Animer->SetEnabled(false);
}

void AnimatorWidget::Recover() {
  if (Animer) Animer->SetEnabled(true);
}

void AnimatorWidget::AddStateInfo(int layerIndex) {
  // With two layers, 0 and 1 are accepted; 2 is logged and falls back to 0.
  if (Animer && layerIndex >= Animer->layerCount()) {
    _LayerIndex = 0;
    engine::log::Error("动画层数错误：" + std::to_string(layerIndex));
    return;
  }
  _LayerIndex = layerIndex;
}

void AnimatorWidget::Update() {
  if (_IsPause || !Animer || Animer->currentState().empty()) return;
  if (Animer->normalizedTime() < 1) return;
  auto callback = std::move(finishCallback);
  finishCallback = nullptr;
  if (callback) callback();
  if (IsDestory) object().scene().Destroy(object());
  _IsPause = true;
}
