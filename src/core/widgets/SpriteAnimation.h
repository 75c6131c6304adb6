#pragma once
// A flip-book of sprites on the sprite renderer of its object, `framerate` frames a second (backwards
// when negative), in real time unless told otherwise, looping or stopping at its end and then calling
// its completion. It steps when its owner calls OnUpdate (SpriteUpdateAnimation calls it every frame).
#include <functional>
#include <vector>

#include "engine/res/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

class SpriteAnimation : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "SpriteAnimation"; }

  int frameIndex = 0;
  int framerate = 20;
  bool ignoreTimeScale = true;
  bool loop = true;
  std::vector<engine::Sprite> frames;

  int framesPerSecond() const { return framerate; }
  void SetFramesPerSecond(int fps) { framerate = fps; }

  // Shows the current frame and plays on; a finished one-shot starts again from its beginning.
  void Play();
  // One step, when its time has come.
  void OnUpdate();
  void Pause() { SetEnabled(false); }
  bool isPlaying() const { return enabled(); }
  void ResetToBeginning();
  float GetAnimLength() const;
  void OnComplete(std::function<void()> action) { _onComplete = std::move(action); }

  void Start() override { Play(); }

 private:
  void UpdateSprite();
  double Now() const;
  int FirstIndex() const;

  engine::SpriteRenderer* renderer_ = nullptr;
  double mUpdate = 0;  // when the next frame is due
  std::function<void()> _onComplete;
};

class SpriteUpdateAnimation : public SpriteAnimation {
 public:
  std::string TypeName() const override { return "SpriteUpdateAnimation"; }
  void Update() override { OnUpdate(); }
};
