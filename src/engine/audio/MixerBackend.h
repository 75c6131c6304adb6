#pragma once
// Sound on the device through SDL_mixer: every clip is decoded into memory on its first playing and
// each voice takes a mixer channel (more channels are made when all are busy).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerBackend : public AudioBackend {
 public:
  // The opened device, or none when there is no usable one (the caller stays silent).
  static std::unique_ptr<MixerBackend> Open();
  ~MixerBackend() override;

  bool audible() const override { return true; }
  float Length(const std::filesystem::path& file) override;
  bool Start(Voice v, const ClipData& clip, bool loop, float volume) override;
  void Stop(Voice v) override;
  bool Playing(Voice v) const override;
  void SetVolume(Voice v, float volume) override;
  void Advance(float dt) override;

 private:
  MixerBackend() = default;
  Mix_Chunk* Chunk(const std::filesystem::path& file);
  int ChannelOf(Voice v) const;

  std::map<std::string, Mix_Chunk*> chunks_;  // by file; null for a file that would not decode
  std::map<Voice, int> voices_;
  std::vector<Voice> owner_;  // the voice each channel was last given to
  int frequency_ = 0;
  int channels_ = 0;
  int bytesPerSample_ = 2;
};

}  // namespace engine
