#pragma once
// An endlessly scrolling background: the raw image's texture moves up by speed x speedUp a second of
// game time while playing. A speed-up runs six times as fast for 3 s, then eases back over 1 s.
#include <string>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/RawImage.h"

class RawImageWidget : public engine::Behaviour {
 public:
  static constexpr float kBoost = 6, kBoostSeconds = 3, kEaseBackSeconds = 1;
  std::string TypeName() const override { return "RawImageWidget"; }

  VELMORA_BINDABLE(RawImageWidget)
  VELMORA_BIND(engine::RawImage*, rimgBg);
  float speed = 0;
  float speedUp = 1;

  void Play() { _isPause = false; }
  void Pause() { _isPause = true; }
  // Pauses and scrolls back to the start.
  void Stop();
  void SetSprite(const std::string& texture);
  // True: x6 now, and 3 s later from 6 back to 1 in 1 s (that ease runs even if the speed-up is
  // switched off meanwhile). False: x1 now.
  void SpeedUp(bool on);
  bool isPause() const { return _isPause; }

  void Update() override;

 private:
  bool _isPause = true;
};
