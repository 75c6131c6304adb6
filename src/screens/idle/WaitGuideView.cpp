/*
 * Loops a hand between two equal planes with three tweens, each started by the completion of the
 * one before: FadeToAppear, Move, FadeToClear and back to FadeToAppear. RefreshHand takes the two
 * positions and starts the loop; OnClose ends it by clearing _looping, which every step checks
 * first, and by killing the tweens. One round lasts 0.1 + 1.0 + 0.3 = 1.4 s.
 */
#include "screens/idle/WaitGuideView.h"

#include "core/widgets/ParticleSystemWidget.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTargetMgr.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

WaitGuideViewComponent& WaitGuideViewMediator::c() {
  return *view()->component;
}

void WaitGuideViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["WAITGUIDE_VIEW_INIT"] = [this](const engine::mvc::Notification&) { RefreshHand(); };
  cases["WAITGUIDE_VIEW_CLOSE"] = [this](const engine::mvc::Notification&) { OnClose(); };
}

void WaitGuideViewMediator::RefreshHand() {
  if (!c().hand) return;
  // A repeated init can arrive in the middle of a round; without the kills the old chain would go
  // on beside the new one, both driving the same hand.
  _fadeAppear.Kill();
  _move.Kill();
  _fadeClear.Kill();
  std::vector<engine::Transform*> pair;
  if (MergeTargetMgr* planes = MergeSystem::Instance().targetMgr()) pair = planes->GetSameList();
  if (pair.size() < 2 || !pair[0] || !pair[1]) {
    // No pair left to show (the board changed since the count): nothing to teach.
    OnClose();
    return;
  }
  _from = pair[0]->position();
  _to = pair[1]->position();
  glm::vec4 colour = c().hand->color();
  colour.w = 0;
  c().hand->SetColor(colour);
  if (c().par_Click) c().par_Click->object().transform().SetPosition(_from);
  _looping = true;
  FadeToAppear();
}

// The callbacks look the hand up through a handle at each call, so once the object is gone they
// read 0 and write nothing instead of following a dangling pointer.
engine::Tween WaitGuideViewMediator::Alpha(float to, float seconds) {
  engine::Handle<engine::Object> target = c().hand->object().handle();
  auto image = [target]() -> engine::Image* {
    engine::Object* o = target.get();
    return o ? o->GetComponent<engine::Image>() : nullptr;
  };
  return engine::Tween::To<float>(
             [image] {
               engine::Image* i = image();
               return i ? i->color().w : 0.0f;
             },
             [image](const float& a) {
               if (engine::Image* i = image()) i->SetAlpha(a);
             },
             to, seconds)
      .SetTarget(c().hand->object());
}

void WaitGuideViewMediator::FadeToAppear() {
  if (!_looping) return;
  // The last move left the hand on _to; it jumps back while its alpha is 0, so the jump is not
  // seen.
  c().hand->object().transform().SetPosition(_from);
  _fadeAppear = Alpha(1.0f, kAppear).OnComplete([this] { Move(); });
  if (c().par_Click) c().par_Click->Play();
}

void WaitGuideViewMediator::Move() {
  if (!_looping) return;
  _move = engine::Tween::Move(c().hand->object(), _to, kMove).OnComplete([this] { FadeToClear(); });
}

void WaitGuideViewMediator::FadeToClear() {
  if (!_looping) return;
  _fadeClear = Alpha(0.0f, kClear).OnComplete([this] { FadeToAppear(); });
}

void WaitGuideViewMediator::OnClose() {
  _looping = false;
  _fadeAppear.Kill();
  _move.Kill();
  _fadeClear.Kill();
  _fadeAppear = _move = _fadeClear = engine::Tween();
  view()->OnHide(nullptr);
}

std::unique_ptr<engine::mvc::Mediator> WaitGuideView::CreateMediator() {
  return std::make_unique<WaitGuideViewMediator>(this);
}
