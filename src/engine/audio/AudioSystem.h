#pragma once
// The runtime's sound: it loads clips by resource path and plays them through a backend. Until
// OpenDevice succeeds (the windowed game calls it; headless runs and tests never do) the backend is
// the silent one, which needs no SDL and keeps playing time by the frames.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Runtime.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSystem {
 public:
  explicit AudioSystem(Runtime& rt);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Opens the sound device through SDL_mixer; false, and silent as before, when there is none or
  // SDL_AUDIODRIVER is "dummy".
  bool OpenDevice();
  bool audible() const { return backend_->audible(); }

  // "Sound/button" is assets/Sound/button.wav, .ogg or .mp3. A missing file is not an error: the
  // clip keeps its name and plays silence. Loaded once per path.
  AudioClip Load(std::string_view path);

  AudioBackend& backend() { return *backend_; }
  AudioBackend::Voice NextVoice() { return ++lastVoice_; }

 private:
  Runtime& rt_;
  Runtime::HookId hook_ = 0;
  std::unique_ptr<AudioBackend> backend_;
  std::map<std::string, std::shared_ptr<const ClipData>, std::less<>> clips_;
  AudioBackend::Voice lastVoice_ = 0;
};

}  // namespace engine
