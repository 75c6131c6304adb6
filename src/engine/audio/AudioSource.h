#pragma once
// Plays one clip at a time, at its volume (0 to 1), muted or not, once or looping.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  static constexpr const char* kTypeName = "AudioSource";
  std::string TypeName() const override { return kTypeName; }

  const AudioClip& clip() const { return clip_; }
  void SetClip(AudioClip c) { clip_ = std::move(c); }
  float volume() const { return volume_; }
  // Applies at once, also to the clip playing now.
  void SetVolume(float v);
  bool mute() const { return mute_; }
  void SetMute(bool on);
  // Applies from the next Play.
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }

  // From the start, replacing what this source was playing; an empty clip plays nothing.
  void Play();
  void Stop();
  bool isPlaying() const;

  void OnComponentDestroyed() override { Stop(); }

 private:
  void ApplyVolume();
  AudioClip clip_;
  float volume_ = 1.0f;
  bool mute_ = false;
  bool loop_ = false;
  AudioBackend::Voice voice_ = 0;
};

}  // namespace engine
