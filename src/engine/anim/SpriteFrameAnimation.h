#pragma once
// Stand-in for a flip-book of sprite frames: it steps through the frame names at its rate (real
// time unless told otherwise), looping or stopping at the last frame and then telling its listeners.
// The frame is shown on an Image or a SpriteRenderer on the same object, when there is one.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Listeners.h"

namespace engine {

class SpriteFrameAnimation : public Behaviour {
 public:
  static constexpr const char* kTypeName = "SpriteFrameAnimation";
  std::string TypeName() const override { return kTypeName; }

  Listeners<> onComplete;

  const std::vector<std::string>& frames() const { return frames_; }
  void SetFrames(std::vector<std::string> f);
  float framesPerSecond() const { return fps_; }
  void SetFramesPerSecond(float fps) { fps_ = fps > 0 ? fps : 0; }
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }
  bool ignoreTimeScale() const { return ignoreTimeScale_; }
  void SetIgnoreTimeScale(bool on) { ignoreTimeScale_ = on; }

  // From the first frame.
  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int frameIndex() const { return index_; }
  // The frame shown now; empty without frames.
  std::string currentFrame() const;

  void Start() override;
  void Update() override;

 private:
  void Show();
  std::vector<std::string> frames_;
  float fps_ = 20.0f;
  bool loop_ = true;
  bool ignoreTimeScale_ = true;
  bool playing_ = false;
  bool startedOnce_ = false;
  int index_ = 0;
  float elapsed_ = 0;
};

}  // namespace engine
