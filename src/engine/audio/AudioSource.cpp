/*
 * Drives at most one backend voice per source; voice_ is its number, and 0 can stand for none
 * because NextVoice counts from 1.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {
AudioSystem* System() {
  // Null without a current runtime; Stop, which also runs on destruction, then only clears voice_.
  return Runtime::HasCurrent() ? &Runtime::Current().Get<AudioSystem>() : nullptr;
}
}  // namespace

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool on) {
  mute_ = on;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  if (AudioSystem* s = System(); s && voice_) s->backend().SetVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::Play() {
  Stop();
  AudioSystem* s = System();
  if (!s || !clip_.data()) return;
  AudioBackend::Voice v = s->NextVoice();
  if (s->backend().Start(v, *clip_.data(), loop_, mute_ ? 0.0f : volume_)) voice_ = v;
}

void AudioSource::Stop() {
  if (AudioSystem* s = System(); s && voice_) s->backend().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  AudioSystem* s = System();
  // voice_ keeps its number after a clip runs out, so the backend has to be asked.
  return s && voice_ && s->backend().Playing(voice_);
}

}  // namespace engine
