/*
 * Steps an index through the frame names and hands the current name to the image components on the
 * same object.
 */
#include "engine/anim/SpriteFrameAnimation.h"

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {

void SpriteFrameAnimation::SetFrames(std::vector<std::string> f) {
  frames_ = std::move(f);
  // Keeps index_ valid for the new list, as currentFrame and Show use it without a range check.
  // Playing is not started here: a component that started without frames stays still until Play.
  if (index_ >= static_cast<int>(frames_.size())) index_ = 0;
  Show();
}

std::string SpriteFrameAnimation::currentFrame() const {
  return frames_.empty() ? std::string() : frames_[static_cast<std::size_t>(index_)];
}

void SpriteFrameAnimation::Play() {
  index_ = 0;
  elapsed_ = 0;
  playing_ = !frames_.empty();
  Show();
}

void SpriteFrameAnimation::Start() {
  // Plays when it starts, as the templates expect of it.
  if (!startedOnce_) {
    startedOnce_ = true;
    Play();
  }
}

void SpriteFrameAnimation::Show() {
  if (frames_.empty()) return;
  const std::string& frame = frames_[static_cast<std::size_t>(index_)];
  if (auto* img = object().GetComponent<Image>()) img->SetSprite(frame);
  if (auto* sprite = object().GetComponent<SpriteRenderer>()) sprite->SetSprite(frame);
}

void SpriteFrameAnimation::Update() {
  if (!playing_ || fps_ <= 0 || frames_.empty()) return;
  FrameTime& t = Runtime::Current().time();
  elapsed_ += ignoreTimeScale_ ? t.unscaledDeltaTime() : t.deltaTime();
  float step = 1.0f / fps_;
  int last = static_cast<int>(frames_.size()) - 1;
  bool changed = false;
  // At 20 frames per second a step is 0.05, so 0.12 seconds advance two frames and carry 0.02
  // over. Without looping, the last frame is held for a full step before playing ends.
  while (elapsed_ >= step && playing_) {
    elapsed_ -= step;
    if (index_ < last) {
      ++index_;
    } else if (loop_) {
      index_ = 0;
    } else {
      playing_ = false;
    }
    changed = true;
  }
  if (changed) Show();
  // Fires only in the Update that ended the run, since the next one returns at the top.
  if (!playing_) onComplete.Invoke();
}

}  // namespace engine
