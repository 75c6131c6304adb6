#pragma once
// The game's music and sound effects, played from clips loaded by resource path. Sound effects go
// to a pool of sources that grows when every source is busy and never shrinks; a "special" sound has
// a source of its own per clip name and never overlaps itself (button clicks, hits). A name that was
// never loaded logs "GetAudioClip name is null" and plays silence.
#include <map>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

class AudioManager : public Singleton<AudioManager> {
 public:
  // Once at start-up: the scene object "AudioManager" with the sources, then each named clip
  // (the first load of a name wins).
  void Init(const std::vector<std::string>& clipNames = {});

  // On music source 0, from the start, looping; its volume stays as the last SetAllVolume left it.
  void PlayBgm(const std::string& name);
  // Once on the name's own source, unless that source is still playing.
  void PlaySpeciSound(const std::string& name);
  // On the name's own source with the loop flag; false (and nothing changes) while it still plays.
  bool PlaySpeciSound(const std::string& name, bool isLoop);
  // Makes the name's own source now, so that its first play adds none.
  void PrepareSpeciSound(const std::string& name) { SpecialSource(name); }
  // Once on the first idle pooled source (a new one when all play); with `isReuse` a source that
  // holds that clip already keeps it.
  void PlaySound(const std::string& name, bool isReuse = false);
  // Music sources and pooled sound sources now; the special sources at their next play.
  void SetAllVolume(float bgm, float sound);

  // The loaded clip of that name, or a new empty clip (logged).
  engine::AudioClip GetAudioClip(const std::string& name);

  // For tests and the front end: the sources as they stand.
  std::vector<engine::AudioSource*> soundSources() const;
  std::vector<engine::AudioSource*> bgmSources() const;
  engine::AudioSource* specialSource(const std::string& name) const;

 private:
  friend Singleton<AudioManager>;
  AudioManager() = default;
  engine::Object& Holder();
  engine::AudioSource& NewSource(bool loop);
  engine::AudioSource& SpecialSource(const std::string& name);

  std::map<std::string, engine::AudioClip> _audioClipDic;
  std::map<std::string, engine::Handle<engine::AudioSource>> _speciAudioPool;
  std::vector<engine::Handle<engine::AudioSource>> _audioBgmList;
  std::vector<engine::Handle<engine::AudioSource>> _audioSourceList;
  engine::Handle<engine::Object> _obj;
  int _audioSourceCount = 5;
  int _audioBgmCount = 1;
  float _volumeBgm = 1;
  float _volumeSound = 1;
};
