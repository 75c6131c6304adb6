#include "economy/merge/PlaneEarningTip.h"

#include "core/audio/AudioManager.h"
#include "economy/merge/EarningTipMgr.h"
#include "engine/Runtime.h"
#include "engine/tween/Tween.h"

void PlaneEarningTip::OnAwake() {
  EarningTip::OnAwake();
  rectTran = object().GetComponent<engine::RectTransform>();
  if (!canvasGroup) canvasGroup = object().GetComponent<engine::CanvasGroup>();
}

void PlaneEarningTip::OnShow(const EarningTipArg& arg) {
  object().SetActive(false);
  if (txtContent) txtContent->SetText(arg.msg);
  glm::vec2 at{arg.pos.x * 100.0f, arg.pos.y * 100.0f};
  if (rectTran)
    rectTran->SetAnchoredPosition(at);
  else
    tran->localPosition = {at.x, at.y, 0.0f};
  if (canvasGroup) canvasGroup->SetAlpha(1.0f);
  tran->localScale = glm::vec3(0.0f);

  _baseY = tran->localPosition.y;

  float delay = 0.2f * static_cast<float>(engine::Runtime::Current().random().Range(0, 10));
  // One timeline per tip, built on its first show and replayed on every later one, so that a
  // paying plane costs no heap work.
  if (!_sequence.IsActive()) BuildSequence();
  _sequence.SetDelay(delay);
  _sequence.Restart();
}

void PlaneEarningTip::BuildSequence() {
  auto self = handle<PlaneEarningTip>();
  _sequence = engine::Sequence::Create();
  _sequence.InsertCallback(0, [self] {
    if (PlaneEarningTip* t = self.get()) {
      t->object().SetActive(true);
      AudioManager::Instance().PlaySound("Sound/coin");
    }
  });
  // The rise of 100 units and the growth from nothing share one eased progress from 0 to 1; both
  // start from the values OnShow set, whatever the tip's position.
  _sequence.Append(engine::Tween::To<float>([] { return 0.0f; },
                                            [self](const float& p) {
                                              if (PlaneEarningTip* t = self.get()) {
                                                t->tran->localPosition.y = t->_baseY + 100.0f * p;
                                                t->tran->localScale = glm::vec3(p);
                                              }
                                            },
                                            1.0f, 0.3f)
                       .SetTarget(object()));
  _sequence.Append(engine::Tween::To<float>([] { return 1.0f; },
                                            [self](const float& a) {
                                              PlaneEarningTip* t = self.get();
                                              if (t && t->canvasGroup) t->canvasGroup->SetAlpha(a);
                                            },
                                            0.0f, 0.3f)
                       .SetTarget(object()));
  _sequence.SetAutoKill(false);
  _sequence.OnComplete([self] {
    if (PlaneEarningTip* t = self.get()) t->OnRecycle();
  });
}

void PlaneEarningTip::OnRecycle() {
  // Kept for the next show; paused so that a tip recycled early does not finish its flight.
  _sequence.Pause();
  object().SetActive(false);
  if (_mgr) _mgr->Recycle<PlaneEarningTip>(*this);
}
