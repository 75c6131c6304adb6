/*
 * These tests run the audio manager against real WAV files in a temporary assets folder and
 * advance time by stepping an engine runtime. The fixture resets the singleton, loads a fixed list
 * of clips and undoes both the reset state and the assets root afterwards. Three kinds of playback
 * are covered: pooled sounds, which may overlap, special sounds with one source per name, and
 * looping music. Clip lengths and step lengths are chosen together, so whether a source still
 * plays shows what the manager did.
 */
#include <gtest/gtest.h>

#include "core/audio/AudioManager.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Object.h"
#include "support/TempDir.h"
#include "support/Wav.h"

namespace {

// The manager as start-up leaves it, over a button click of 0.25 s, a hit of 0.5 s, music, and a
// clip name whose file does not exist.
class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    previous = engine::res::AssetsRoot();
    // The root must point at the folder before Init, which loads the clips by their names relative
    // to it.
    engine::res::SetAssetsRoot(dir.path());
    testwav::WriteWav(dir / "Sound/button.wav", 0.25f);
    testwav::WriteWav(dir / "Sound/hit.wav", 0.5f);
    testwav::WriteWav(dir / "Sound/bgm1.wav", 1.0f);
    AudioManager::ResetForTests();
    // The button is listed twice on purpose: a repeated name must do no harm.
    audio().Init({"Sound/button", "Sound/hit", "Sound/bgm1", "Sound/nofile", "Sound/button"});
  }
  ~AudioManagerTest() override {
    // Runs while the runtime member is still alive, since the manager's sources sit on an object
    // in that runtime's scene.
    AudioManager::ResetForTests();
    engine::res::SetAssetsRoot(previous);
  }
  static AudioManager& audio() { return AudioManager::Instance(); }
  static int Playing(const std::vector<engine::AudioSource*>& list) {
    int n = 0;
    for (auto* s : list) n += s->isPlaying();
    return n;
  }

  TempDir dir;
  std::filesystem::path previous;
  engine::Runtime rt;
};

}  // namespace

TEST_F(AudioManagerTest, InitMakesTheHolderWithFiveSoundSourcesAndOneLoopingMusicSource) {
  engine::Object* holder = rt.scene().Find("AudioManager");
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(audio().soundSources().size(), 5u);
  ASSERT_EQ(audio().bgmSources().size(), 1u);
  for (auto* s : audio().soundSources()) {
    EXPECT_EQ(&s->object(), holder);
    EXPECT_FALSE(s->loop());
    EXPECT_FALSE(s->isPlaying()) << "nothing plays on its own";
  }
  EXPECT_TRUE(audio().bgmSources()[0]->loop());
}

TEST_F(AudioManagerTest, AnUnknownNameLogsAndPlaysSilenceWhileAMissingFileIsNoError) {
  engine::log::LogCapture log;
  EXPECT_EQ(audio().GetAudioClip("Sound/button").name(), "Sound/button");
  EXPECT_FALSE(audio().GetAudioClip("Sound/button").empty());
  EXPECT_TRUE(audio().GetAudioClip("Sound/nofile").empty()) << "loaded, but silent";
  EXPECT_TRUE(log.messages().empty());

  audio().PlaySound("Sound/never_loaded");
  EXPECT_TRUE(log.Contains("GetAudioClip name is nullSound/never_loaded"));
  EXPECT_EQ(Playing(audio().soundSources()), 0);
  // A special source is created even for a silent clip, so the lookup below yields a source that
  // is simply not playing.
  audio().PlaySpeciSound("Sound/nofile");
  EXPECT_FALSE(audio().specialSource("Sound/nofile")->isPlaying());
}

TEST_F(AudioManagerTest, ASpecialSoundNeverOverlapsItself) {
  audio().PlaySpeciSound("Sound/button");
  engine::AudioSource* src = audio().specialSource("Sound/button");
  ASSERT_NE(src, nullptr);
  EXPECT_TRUE(src->isPlaying());
  rt.StepSeconds(0.1);
  // At 0.1 s the first click still runs. A restart would last until 0.35 s, so silence at 0.3 s
  // shows that this call was ignored.
  audio().PlaySpeciSound("Sound/button");  // the second click is silent, not a restart
  rt.StepSeconds(0.2);
  EXPECT_FALSE(src->isPlaying()) << "the first click ended at 0.25 s";
  audio().PlaySpeciSound("Sound/button");
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(audio().specialSource("Sound/button"), src) << "one source per name";
  EXPECT_EQ(Playing(audio().soundSources()), 0) << "the pool is not used";

  EXPECT_TRUE(audio().PlaySpeciSound("Sound/hit", true));
  EXPECT_TRUE(audio().specialSource("Sound/hit")->loop());
  // The result tells whether the sound was started. A refused call leaves the loop setting as it
  // was.
  EXPECT_FALSE(audio().PlaySpeciSound("Sound/hit", false)) << "still playing";
  EXPECT_TRUE(audio().specialSource("Sound/hit")->loop()) << "nothing changed";
  // Twice the length of the 0.5 s clip, so only a looping source can still be playing.
  rt.StepSeconds(1.0);
  EXPECT_TRUE(audio().specialSource("Sound/hit")->isPlaying()) << "looping";
}

TEST_F(AudioManagerTest, PooledSoundsTakeAFreeSourceAndThePoolGrowsWhenAllPlay) {
  audio().PlaySound("Sound/button");
  audio().PlaySound("Sound/button");
  EXPECT_EQ(Playing(audio().soundSources()), 2) << "the same name plays twice at once";
  // Two clicks and four hits need six sources, one more than the five Init made.
  for (int i = 0; i < 4; ++i) audio().PlaySound("Sound/hit");
  ASSERT_EQ(audio().soundSources().size(), 6u);
  EXPECT_EQ(Playing(audio().soundSources()), 6);
  rt.StepSeconds(1.0);
  EXPECT_EQ(Playing(audio().soundSources()), 0);
  EXPECT_EQ(audio().soundSources().size(), 6u) << "the pool never shrinks";
  audio().PlaySound("Sound/hit", true);
  // All six sources are free again, and the first one is taken.
  EXPECT_EQ(audio().soundSources()[0]->clip().name(), "Sound/hit");
  EXPECT_FALSE(audio().soundSources()[0]->loop());
}

TEST_F(AudioManagerTest, VolumesApplyToMusicAndPoolAtOnceAndToSpecialSoundsAtTheirNextPlay) {
  audio().PlaySpeciSound("Sound/button");
  audio().SetAllVolume(0, 0);
  audio().PlayBgm("Sound/bgm1");
  engine::AudioSource* music = audio().bgmSources()[0];
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->volume(), 0) << "new music stays silent";
  EXPECT_EQ(music->clip().name(), "Sound/bgm1");
  for (auto* s : audio().soundSources()) EXPECT_EQ(s->volume(), 0);
  EXPECT_EQ(audio().specialSource("Sound/button")->volume(), 1) << "not before its next play";

  // Lets the 0.25 s click run out. While it played, the later PlaySpeciSound would be refused and
  // the new volume would not be applied.
  rt.StepSeconds(0.5);
  audio().SetAllVolume(1, 1);
  EXPECT_EQ(music->volume(), 1);
  // Changing the volume to 0 and back does not stop or restart the music.
  EXPECT_TRUE(music->isPlaying());
  audio().SetAllVolume(0, 0);
  rt.StepSeconds(0.5);
  audio().PlaySpeciSound("Sound/button");
  EXPECT_EQ(audio().specialSource("Sound/button")->volume(), 0);
  audio().PlaySound("Sound/hit");
  EXPECT_EQ(audio().soundSources()[0]->volume(), 0);
}

TEST(AudioManagerBeforeInit, MusicBeforeInitIsLoggedNotACrash) {
  engine::Runtime rt;
  // Discards any manager that an earlier test initialised, so that PlayBgm really meets one
  // without Init.
  AudioManager::ResetForTests();
  engine::log::LogCapture log;
  AudioManager::Instance().PlayBgm("Sound/bgm1");
  EXPECT_TRUE(log.Contains("PlayBgm before Init"));
  AudioManager::ResetForTests();
}
