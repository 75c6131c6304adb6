/*
 * Checks how clips load, how sources play them and how clip lengths are read from file headers,
 * all without a sound device. The fixture writes two WAV files into a temporary assets root, tests
 * load them by resource path without an extension, and a source on a scene object plays them.
 * Playback time moves on as a test steps the runtime's frames, so the end of a clip is checked by
 * counting frames instead of waiting.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Object.h"
#include "support/Wav.h"

namespace fs = std::filesystem;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

using testwav::Put16;
using testwav::Put32;
using testwav::Write;
using testwav::WriteWav;

// An Ogg Vorbis skeleton: the identification header's sample rate and a last page's granule.
void WriteOgg(const fs::path& p, std::uint32_t rate, std::uint64_t samples) {
  // Appends one page header of 28 bytes: 4 for the tag, 2 single bytes, 8 for the granule and 14
  // zeros. The 64-bit granule goes in as two halves, low half first. The checksum stays zero, so
  // the length reader has to accept a page without a valid one.
  auto page = [](std::vector<unsigned char>& b, std::uint64_t granule) {
    for (char c : std::string("OggS")) b.push_back(static_cast<unsigned char>(c));
    b.push_back(0);  // version
    b.push_back(0);  // header type
    Put32(b, static_cast<std::uint32_t>(granule));
    Put32(b, static_cast<std::uint32_t>(granule >> 32));
    b.resize(b.size() + 14, 0);  // serial, sequence, checksum, one segment
  };
  std::vector<unsigned char> b;
  page(b, 0);
  b.push_back(0x01);
  for (char c : std::string("vorbis")) b.push_back(static_cast<unsigned char>(c));
  // The packet goes on with a 32-bit version and one byte for the channel count, which puts the
  // rate 12 bytes into the packet (1 + 6 + 4 + 1).
  Put32(b, 0);
  b.push_back(2);
  Put32(b, rate);
  b.resize(b.size() + 200, 0);
  // The last page's granule is the total number of samples, so the length is granule / rate:
  // 132300 / 44100 = 3 s.
  page(b, samples);
  b.resize(b.size() + 50, 0);
  Write(p, b);
}

class Audio : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the runtime already exists when the assets root is
  // switched.
  Audio() {
    // The process id keeps test processes that run side by side out of each other's folder.
    dir = fs::temp_directory_path() / ("velmora_audio_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Must be read before the next line replaces it, as the destructor puts it back.
    previous = engine::res::AssetsRoot();
    engine::res::SetAssetsRoot(dir);
    WriteWav(dir / "Sound/button.wav", 0.25f);
    WriteWav(dir / "Sound/bgm1.wav", 1.0f);
  }
  ~Audio() override {
    engine::res::SetAssetsRoot(previous);
    fs::remove_all(dir);
  }
  AudioSystem& audio() { return rt.Get<AudioSystem>(); }
  // Makes a new object on each call, so a test can have two sources playing at once.
  AudioSource& Source() { return engine::Object::Create("src").AddComponent<AudioSource>(); }

  fs::path dir, previous;
  engine::Runtime rt;
};

TEST_F(Audio, ClipsLoadByResourcePathWithTheirLength) {
  auto clip = audio().Load("Sound/button");
  EXPECT_EQ(clip.name(), "Sound/button");
  EXPECT_FALSE(clip.empty());
  EXPECT_NEAR(clip.length(), 0.25f, 1e-4);
  // Equal data pointers show that the second load shares the first one's bytes instead of reading
  // the file again.
  EXPECT_EQ(audio().Load("Sound/button").data(), clip.data()) << "loaded once";
  EXPECT_FALSE(audio().audible());
}

TEST_F(Audio, AMissingClipIsAnEmptyClipOfThatName) {
  engine::log::LogCapture log;
  auto clip = audio().Load("Sound/none");
  EXPECT_EQ(clip.name(), "Sound/none");
  EXPECT_TRUE(clip.empty());
  auto& src = Source();
  src.SetClip(clip);
  src.Play();
  EXPECT_FALSE(src.isPlaying());
  // A missing clip may be logged, but not with the word "error".
  for (auto& m : log.messages()) EXPECT_EQ(m.find("error"), std::string::npos) << m;
  EXPECT_TRUE(audio().Load("../outside").empty()) << "no path out of the assets";
}

TEST_F(Audio, ClipsCompareByName) {
  EXPECT_EQ(audio().Load("Sound/button"), audio().Load("Sound/button"));
  EXPECT_FALSE(audio().Load("Sound/button") == audio().Load("Sound/bgm1"));
  EXPECT_EQ(engine::AudioClip(), engine::AudioClip());
}

TEST_F(Audio, TheSilentBackendPlaysForTheClipsLength) {
  auto& src = Source();
  src.SetClip(audio().Load("Sound/button"));
  // At 60 frames a second 0.25 s is 15 frames: after 14 the clip still plays, after 16 (0.267 s)
  // it has ended.
  src.Play();
  EXPECT_TRUE(src.isPlaying());
  rt.StepFrames(14);  // 0.233 s
  EXPECT_TRUE(src.isPlaying());
  rt.StepFrames(2);
  EXPECT_FALSE(src.isPlaying());
  src.Play();
  // Stop takes effect at once, with no frame stepped.
  src.Stop();
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(Audio, ALoopingSourcePlaysOnAndTimeScaleDoesNotSlowIt) {
  auto& music = Source();
  music.SetClip(audio().Load("Sound/bgm1"));
  music.SetLoop(true);
  music.Play();
  // 300 frames are 5 s, five times the length of the clip.
  rt.StepFrames(300);
  EXPECT_TRUE(music.isPlaying());
  auto& sfx = Source();
  sfx.SetClip(audio().Load("Sound/button"));
  sfx.Play();
  // Scaled time would move by about 0.027 s in 16 frames, far short of the clip's 0.25 s; real
  // time moves by 0.267 s and ends it.
  rt.time().SetTimeScale(0.1f);
  rt.StepFrames(16);
  EXPECT_FALSE(sfx.isPlaying()) << "sound runs on real time";
}

TEST_F(Audio, VolumeAndMute) {
  auto& src = Source();
  // Volumes are held to the range 0 to 1, so 1.5 reads back as 1 and -1 as 0.
  src.SetVolume(1.5f);
  EXPECT_EQ(src.volume(), 1.0f);
  src.SetVolume(-1);
  EXPECT_EQ(src.volume(), 0.0f);
  src.SetMute(true);
  src.SetClip(audio().Load("Sound/button"));
  src.Play();
  EXPECT_TRUE(src.isPlaying()) << "a muted source still plays";
  EXPECT_TRUE(src.mute());
}

TEST_F(Audio, ADestroyedSourceStops) {
  auto& obj = engine::Object::Create("holder");
  auto& src = obj.AddComponent<AudioSource>();
  src.SetClip(audio().Load("Sound/bgm1"));
  src.Play();
  // The voice just started is one below the next number to be given out; this holds because
  // nothing else plays in between.
  auto voice = audio().NextVoice() - 1;
  rt.scene().Destroy(obj);
  rt.StepFrames(1);
  EXPECT_FALSE(audio().backend().Playing(voice));
}

TEST_F(Audio, TheDummyDriverStaysSilentWithoutSdl) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(audio().OpenDevice());
  ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(audio().audible());
  auto& src = Source();
  src.SetClip(audio().Load("Sound/button"));
  src.Play();
  EXPECT_TRUE(src.isPlaying());
}

TEST_F(Audio, LengthsFromWavAndOggHeaders) {
  WriteOgg(dir / "Sound/track.ogg", 44100, 44100 * 3);
  EXPECT_NEAR(engine::ReadClipLength(dir / "Sound/track.ogg"), 3.0f, 1e-4);
  EXPECT_NEAR(audio().Load("Sound/track").length(), 3.0f, 1e-4);
  // Six bytes end inside the RIFF header. A cut-off file reads as length 0, just like an absent
  // one.
  Write(dir / "Sound/broken.wav", {'R', 'I', 'F', 'F', 1, 2});
  EXPECT_EQ(engine::ReadClipLength(dir / "Sound/broken.wav"), 0.0f);
  EXPECT_EQ(engine::ReadClipLength(dir / "Sound/absent.wav"), 0.0f);
  auto& src = Source();
  src.SetClip(audio().Load("Sound/broken"));
  src.Play();
  EXPECT_FALSE(src.isPlaying()) << "an unreadable file plays nothing";
}

}  // namespace
