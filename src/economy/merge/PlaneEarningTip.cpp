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

  auto self = handle<PlaneEarningTip>();
  engine::CanvasGroup* group = canvasGroup;
  float delay = 0.2f * static_cast<float>(engine::Runtime::Current().random().Range(0, 10));
  _sequence = engine::Sequence::Create();
  _sequence.InsertCallback(0, [self] {
    if (PlaneEarningTip* t = self.get()) {
      t->object().SetActive(true);
      AudioManager::Instance().PlaySound("Sound/coin");
    }
  });
  _sequence.Append(engine::Tween::MoveLocalY(object(), tran->localPosition.y + 100.0f, 0.3f));
  _sequence.Join(engine::Tween::Scale(object(), 1.0f, 0.3f));
  _sequence.Append(engine::Tween::To<float>([group] { return group ? group->alpha() : 0.0f; },
                                            [group](const float& a) {
                                              if (group) group->SetAlpha(a);
                                            },
                                            0.0f, 0.3f)
                       .SetTarget(object()));
  _sequence.SetDelay(delay);
  _sequence.OnComplete([self] {
    if (PlaneEarningTip* t = self.get()) t->OnRecycle();
  });
}

void PlaneEarningTip::OnRecycle() {
  _sequence.Kill();
  object().SetActive(false);
  if (_mgr) _mgr->Recycle<PlaneEarningTip>(*this);
}
