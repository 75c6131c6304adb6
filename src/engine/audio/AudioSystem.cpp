/*
 * Owns the backend and a cache of clips by path, and moves the backend's time on through a runtime
 * hook in the Input phase.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/MixerBackend.h"
#include "engine/res/Resources.h"

namespace engine {

AudioSystem::AudioSystem(Runtime& rt) : rt_(rt), backend_(std::make_unique<SilentBackend>()) {
  // The lambda reads backend_ on each call, so the hook stays right after OpenDevice swaps the
  // backend. Unscaled time keeps sound independent of the game's time scale.
  hook_ = rt_.AddHook(Phase::Input, [this] { backend_->Advance(rt_.time().unscaledDeltaTime()); });
}

AudioSystem::~AudioSystem() {
  rt_.RemoveHook(hook_);
}

bool AudioSystem::OpenDevice() {
  if (backend_->audible()) return true;
  auto mixer = MixerBackend::Open();
  if (!mixer) return false;
  // Voices of the silent backend end with it. Numbering goes on in AudioSystem, so a number still
  // held by a source matches no new voice.
  backend_ = std::move(mixer);
  return true;
}

AudioClip AudioSystem::Load(std::string_view path) {
  if (auto it = clips_.find(path); it != clips_.end()) return AudioClip(it->second);
  auto data = std::make_shared<ClipData>();
  data->name = std::string(path);
  for (const char* ext : {".wav", ".ogg", ".mp3"})
    if (auto file = res::Resolve(std::string(path) + ext)) {
      data->file = *file;
      break;
    }
  if (!data->file.empty()) data->length = backend_->Length(data->file);
  // Missing files are cached too, so a path is resolved only once.
  clips_.emplace(data->name, data);
  return AudioClip(data);
}

}  // namespace engine
