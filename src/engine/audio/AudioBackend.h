#pragma once
// Where sound goes: the device through SDL_mixer, or nowhere. Voices are numbered by the caller; a
// voice is one playing of a clip. The silent backend keeps time by the frames, so that what is
// playing is the same in every run.
#include <cstdint>
#include <filesystem>
#include <map>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
 public:
  using Voice = std::uint64_t;
  virtual ~AudioBackend() = default;
  virtual bool audible() const = 0;
  // Seconds of sound in the file, 0 when unknown.
  virtual float Length(const std::filesystem::path& file) = 0;
  // False when nothing plays (an empty or unreadable clip).
  virtual bool Start(Voice v, const ClipData& clip, bool loop, float volume) = 0;
  virtual void Stop(Voice v) = 0;
  virtual bool Playing(Voice v) const = 0;
  virtual void SetVolume(Voice v, float volume) = 0;
  // Real seconds since the last frame.
  virtual void Advance(float dt) = 0;
};

class SilentBackend : public AudioBackend {
 public:
  bool audible() const override { return false; }
  float Length(const std::filesystem::path& file) override { return ReadClipLength(file); }
  bool Start(Voice v, const ClipData& clip, bool loop, float volume) override;
  void Stop(Voice v) override { voices_.erase(v); }
  bool Playing(Voice v) const override { return voices_.count(v) != 0; }
  void SetVolume(Voice, float) override {}
  void Advance(float dt) override;

 private:
  struct Playback {
    float left;
    float length;
    bool loop;
  };
  std::map<Voice, Playback> voices_;
};

}  // namespace engine
