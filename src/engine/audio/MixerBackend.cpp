/*
 * Maps the caller's voice numbers to SDL_mixer channels and caches decoded files. voices_ gives
 * the channel a voice was started on and owner_ the voice a channel was last given to; a voice can
 * be reached only while the two agree. Length and Start both get their sound through Chunk, so
 * asking for a length already decodes the file.
 */
#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string_view>

#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr int kFirstChannels = 16;
}

std::unique_ptr<MixerBackend> MixerBackend::Open() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (driver && std::string_view(driver) == "dummy") return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Info("audio: no device ({}), sound is off", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::Info("audio: the device would not open ({}), sound is off", Mix_GetError());
    // No object exists yet whose destructor would clean up, so a failure here undoes the earlier
    // steps itself.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerBackend> b(new MixerBackend());
  Uint16 format = 0;
  Mix_QuerySpec(&b->frequency_, &format, &b->channels_);
  b->bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
  b->owner_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
  return b;
}

MixerBackend::~MixerBackend() {
  Mix_HaltChannel(-1);
  // Chunks are freed while the mixer is still open, and after the channels that may be reading
  // them are halted.
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::Chunk(const std::filesystem::path& file) {
  auto it = chunks_.find(file.string());
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(file.string().c_str());
  if (!c) log::Warn("audio: {} would not decode: {}", file.string(), Mix_GetError());
  // A failure is stored as null, so the file is tried and logged only once.
  chunks_[file.string()] = c;
  return c;
}

float MixerBackend::Length(const std::filesystem::path& file) {
  Mix_Chunk* c = Chunk(file);
  // Chunks are held in the output format: 44100 * 2 channels * 2 bytes is 176400 a second, so
  // 88200 bytes last 0.5 seconds.
  int bytesPerSecond = frequency_ * channels_ * bytesPerSample_;
  return c && bytesPerSecond ? static_cast<float>(c->alen) / static_cast<float>(bytesPerSecond) : 0.0f;
}

bool MixerBackend::Start(Voice v, const ClipData& clip, bool loop, float volume) {
  if (clip.file.empty()) return false;
  Mix_Chunk* c = Chunk(clip.file);
  if (!c) return false;
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0) {
    // No channel was free: double them, 16 to 32 the first time, and try once more.
    owner_.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(owner_.size()) * 2)), 0);
    ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  }
  if (ch < 0 || static_cast<std::size_t>(ch) >= owner_.size()) return false;
  Mix_Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME));
  owner_[static_cast<std::size_t>(ch)] = v;
  voices_[v] = ch;
  return true;
}

int MixerBackend::ChannelOf(Voice v) const {
  auto it = voices_.find(v);
  // When voice 3 ended on channel 0 and voice 9 took it over, owner_ holds 9 there, and a late
  // Stop for 3 must not halt 9.
  if (it == voices_.end() || owner_[static_cast<std::size_t>(it->second)] != v) return -1;
  return it->second;
}

void MixerBackend::Stop(Voice v) {
  if (int ch = ChannelOf(v); ch >= 0) Mix_HaltChannel(ch);
  voices_.erase(v);
}

bool MixerBackend::Playing(Voice v) const {
  int ch = ChannelOf(v);
  return ch >= 0 && Mix_Playing(ch);
}

void MixerBackend::SetVolume(Voice v, float volume) {
  if (int ch = ChannelOf(v); ch >= 0) Mix_Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME));
}

void MixerBackend::Advance(float) {
  // The device keeps its own time; this only drops finished voices, so that the map does not grow
  // without end.
  std::erase_if(voices_, [&](const auto& kv) { return !Playing(kv.first); });
}

}  // namespace engine
