/*
 * Plays music and effects through audio sources that all sit on one scene object, which Holder
 * makes on demand. Init fills the source lists and the clip dictionary; the play methods then pick
 * a source, give it volume and clip, and start it. Sources are held by handles that turn false
 * when their scene goes, so handles are tested before use, while the clips outlast the scene.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>
#include <memory>

#include "engine/Runtime.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

namespace {
// Skips handles whose source is gone. The pointers are borrowed, so use them at once rather than
// keep them across a scene change.
template <class H>
std::vector<engine::AudioSource*> Live(const std::vector<H>& list) {
  std::vector<engine::AudioSource*> out;
  for (auto& h : list)
    if (h) out.push_back(h.get());
  return out;
}
}  // namespace

// Call this before touching a source list or the special pool: when the old holder is gone it
// empties all three, which invalidates references into them.
engine::Object& AudioManager::Holder() {
  // The sources go with their scene; a new run gets a new holder.
  if (!_obj) {
    _obj = engine::Object::Create("AudioManager").handle();
    _audioSourceList.clear();
    _audioBgmList.clear();
    _speciAudioPool.clear();
  }
  return *_obj;
}

engine::AudioSource& AudioManager::NewSource(bool loop) {
  auto& src = Holder().AddComponent<engine::AudioSource>();
  src.SetLoop(loop);
  return src;
}

// A second call on the same holder would add another set of sources; clip names already in the
// dictionary are not loaded again.
void AudioManager::Init(const std::vector<std::string>& clipNames) {
  Holder();
  for (int i = 0; i < _audioSourceCount; ++i)
    _audioSourceList.push_back(NewSource(false).handle<engine::AudioSource>());
  for (int i = 0; i < _audioBgmCount; ++i)
    _audioBgmList.push_back(NewSource(true).handle<engine::AudioSource>());
  auto& audio = engine::Runtime::Current().Get<engine::AudioSystem>();
  for (const auto& name : clipNames)
    if (!_audioClipDic.count(name)) _audioClipDic.emplace(name, audio.Load(name));
}

engine::AudioClip AudioManager::GetAudioClip(const std::string& name) {
  if (auto it = _audioClipDic.find(name); it != _audioClipDic.end()) return it->second;
  // Formatted by the logger and one shared silent clip: a sound played every frame that was never
  // loaded costs no allocation.
  engine::log::Error("GetAudioClip name is null{}", name);
  // Built at the first miss and shared by every later one. It is not entered in the dictionary, so
  // each further request for the name logs again.
  static const std::shared_ptr<const engine::ClipData> silence = std::make_shared<engine::ClipData>();
  return engine::AudioClip(silence);
}

void AudioManager::PlayBgm(const std::string& name) {
  auto music = bgmSources();
  if (music.empty()) {
    engine::log::Error("PlayBgm before Init: " + name);
    return;
  }
  music[0]->SetClip(GetAudioClip(name));
  music[0]->Play();
}

engine::AudioSource& AudioManager::SpecialSource(const std::string& name) {
  // Must come before the lookup below. If NewSource were the first to find the holder gone, it
  // would clear the pool while `h` still refers to an entry in it.
  Holder();
  auto& h = _speciAudioPool[name];
  if (!h) h = NewSource(false).handle<engine::AudioSource>();
  return *h;
}

void AudioManager::PlaySpeciSound(const std::string& name) {
  engine::AudioSource& src = SpecialSource(name);
  if (src.isPlaying()) return;
  // Special sources take the sound volume here because SetAllVolume does not reach them.
  src.SetVolume(_volumeSound);
  src.SetLoop(false);
  src.SetClip(GetAudioClip(name));
  src.Play();
}

bool AudioManager::PlaySpeciSound(const std::string& name, bool isLoop) {
  engine::AudioSource& src = SpecialSource(name);
  if (src.isPlaying()) return false;
  src.SetVolume(_volumeSound);
  // A looping sound keeps its source playing, so further calls for that name return false until
  // the source is stopped.
  src.SetLoop(isLoop);
  src.SetClip(GetAudioClip(name));
  src.Play();
  return true;
}

void AudioManager::PlaySound(const std::string& name, bool isReuse) {
  Holder();
  // Dead handles have to go first, since the search below dereferences each entry.
  std::erase_if(_audioSourceList, [](const auto& h) { return !h; });
  engine::AudioSource* src = nullptr;
  for (auto& h : _audioSourceList)
    if (!h->isPlaying()) {
      src = h.get();
      break;
    }
  if (!src) {
    src = &NewSource(false);
    _audioSourceList.push_back(src->handle<engine::AudioSource>());
  }
  src->SetVolume(_volumeSound);
  // Reuse only spares the clip lookup; it does not steer the choice of source. If idle source 0
  // holds "a" and idle source 1 holds "b", playing "b" picks source 0 and changes its clip.
  if (!(isReuse && src->clip().valid() && src->clip().name() == name)) src->SetClip(GetAudioClip(name));
  src->SetLoop(false);
  src->Play();
}

void AudioManager::SetAllVolume(float bgm, float sound) {
  _volumeBgm = bgm;
  _volumeSound = sound;
  for (auto* s : bgmSources()) s->SetVolume(bgm);
  for (auto* s : soundSources()) s->SetVolume(sound);
}

std::vector<engine::AudioSource*> AudioManager::soundSources() const {
  return Live(_audioSourceList);
}
std::vector<engine::AudioSource*> AudioManager::bgmSources() const {
  return Live(_audioBgmList);
}

engine::AudioSource* AudioManager::specialSource(const std::string& name) const {
  // Uses find rather than [] so that asking for an unknown name adds no entry to the pool.
  auto it = _speciAudioPool.find(name);
  return it == _speciAudioPool.end() ? nullptr : it->second.get();
}
