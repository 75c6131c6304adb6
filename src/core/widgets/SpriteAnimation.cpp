/*
 * Steps through a list of sprites by comparing the clock with the time the next frame is due. The
 * component's enabled flag doubles as the playing flag: Play sets it, while a pause, a finished
 * one-shot, an empty list or a lack of a renderer clears it.
 */
#include "core/widgets/SpriteAnimation.h"

#include "core/base/GameUtils.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"

double SpriteAnimation::Now() const {
  auto& t = engine::Runtime::Current().time();
  return ignoreTimeScale ? t.unscaledTime() : t.time();
}

int SpriteAnimation::FirstIndex() const {
  return framerate < 0 ? static_cast<int>(frames.size()) - 1 : 0;
}

void SpriteAnimation::Play() {
  if (frames.empty()) return;
  // A one-shot stopped on its last frame starts over: at index 9 of 10 the next would be 10, so it
  // returns to the first. One paused at index 4 goes on from there.
  if (!enabled() && !loop) {
    int next = framerate >= 1 ? frameIndex + 1 : frameIndex - 1;
    if (next < 0 || next >= static_cast<int>(frames.size())) frameIndex = FirstIndex();
  }
  SetEnabled(true);
  UpdateSprite();
}

void SpriteAnimation::UpdateSprite() {
  if (!renderer_) renderer_ = object().GetComponent<engine::SpriteRenderer>();
  if (!renderer_) {
    SetEnabled(false);
    return;
  }
  // At 20 frames a second the next step is due 0.05 s from now. It is counted from the present and
  // not from the missed due time, so a long frame is not caught up.
  if (framerate != 0) mUpdate = Now() + 1.0 / framerate;
  // The range test also covers FirstIndex giving -1 for an empty list played backwards.
  if (frameIndex >= 0 && frameIndex < static_cast<int>(frames.size()))
    renderer_->SetSprite(frames[static_cast<std::size_t>(frameIndex)]);
}

void SpriteAnimation::OnUpdate() {
  if (frames.empty()) {
    SetEnabled(false);
    return;
  }
  if (framerate == 0) return;
  double now = Now();
  if (now <= mUpdate) return;
  mUpdate = now;
  int next = framerate > 0 ? frameIndex + 1 : frameIndex - 1;
  int count = static_cast<int>(frames.size());
  if (loop || (next >= 0 && next < count)) {
    frameIndex = GameUtils::RepeatIndex(next, count);
    UpdateSprite();
  } else {
    // Disabled before the callback runs, so a callback that calls Play restarts the animation and
    // is not undone afterwards.
    SetEnabled(false);
    if (_onComplete) _onComplete();
  }
}

void SpriteAnimation::ResetToBeginning() {
  frameIndex = FirstIndex();
  UpdateSprite();
}

// 40 frames at 20 a second last 2 s.
float SpriteAnimation::GetAnimLength() const {
  return framerate == 0 ? 0.0f : static_cast<float>(frames.size()) / static_cast<float>(framerate);
}
