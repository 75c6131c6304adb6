#pragma once
// The audio manager over a click sound "Sound/button" of 0.25 s, written to a temporary assets
// folder for the manager to load; the game's other assets stay where they are.
#include "core/audio/AudioManager.h"
#include "engine/res/Resources.h"
#include "support/TempDir.h"
#include "support/Wav.h"

class ClickSound {
 public:
  static constexpr const char* kClip = "Sound/button";
  ClickSound() {
    auto previous = engine::res::AssetsRoot();
    engine::res::SetAssetsRoot(dir_.path());
    testwav::WriteWav(dir_ / "Sound/button.wav", 0.25f);
    AudioManager::ResetForTests();
    AudioManager::Instance().Init({kClip});
    engine::res::SetAssetsRoot(previous);
  }
  ~ClickSound() { AudioManager::ResetForTests(); }
  ClickSound(const ClickSound&) = delete;
  ClickSound& operator=(const ClickSound&) = delete;

  static bool Sounding() {
    auto* src = AudioManager::Instance().specialSource(kClip);
    return src && src->isPlaying();
  }

 private:
  TempDir dir_;
};
